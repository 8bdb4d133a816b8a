#include "blueprints/reel/GoldBonusController.h"

#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "state/Vocabulary.h"

namespace blueprints::reel {

namespace {

// A bonus too big for the wallet fills it rather than wrapping it round.
void addGold(int amount) {
    auto& vars = state::GlobalVars;
    vars.goldCurrencyCurrent = state::changedCount(vars.goldCurrencyCurrent, amount);
    vars.SaveGameData();
}

} // namespace

void GoldBonusController::onCreate() { object().keepAcrossScenes(); }

void GoldBonusController::showGoldBonusPopUp(std::string_view message, int bonusVal) {
    if (bonusMessage) bonusMessage->setText(message);
    addGold(bonusVal);
}

void GoldBonusController::closeButtonClicked() { object().destroy(); }

void GiveMoney::giveMeMoney(int val) { addGold(val); }

} // namespace blueprints::reel
