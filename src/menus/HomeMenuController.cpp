/*
 * Shows the player models while the page is enabled and swaps between the normal and the promotion
 * model whenever the active promotion changes.
 */
#include "menus/HomeMenuController.h"

#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace menus {

void HomeMenuController::onEnable() {
    state::GlobalVars.PromotionActivatedChangedEvent.subscribe(this, &HomeMenuController::promotionHasChanged);
    if (PlayerModelsHolder) PlayerModelsHolder->setActive(true);
    // Changes made while the page was disabled raised nothing here, so the current state is read
    // on every enable.
    promotionHasChanged();
}

void HomeMenuController::onDisable() {
    state::GlobalVars.PromotionActivatedChangedEvent.unsubscribe(this, &HomeMenuController::promotionHasChanged);
    if (PlayerModelsHolder) PlayerModelsHolder->setActive(false);
}

void HomeMenuController::promotionHasChanged() {
    // An empty promotion value means that none is active.
    const bool inPromotion = !state::GlobalVars.activatedPromotion.get().empty();
    if (normalPlayerModel) normalPlayerModel->setActive(!inPromotion);
    if (inPromotionPlayerModel) inPromotionPlayerModel->setActive(inPromotion);
}

} // namespace menus
