/*
 * Works the battle-point progress out anew each frame and copies it, with the player's name, into
 * whichever fields are set.
 */
#include "settings/PlayerProfileButtonController.h"

#include "platform/scene/Object.h"
#include "settings/PlayerStats.h"
#include "state/GlobalVars.h"

namespace settings {

void PlayerProfileButtonController::onUpdate() {
    if (createAccountBtn && createAccountBtn->isActiveSelf()) createAccountBtn->setActive(false);
    const LevelProgress progress = PlayerStats::battlePoints(state::GlobalVars);
    const std::string& name = state::GlobalVars.playerName.get();
    // The name and level texts are compared first and set only when they differ, so an unchanged
    // text is not rewritten every frame.
    if (playerNameTxt && playerNameTxt->text() != name) playerNameTxt->setText(name);
    const std::string level = std::to_string(progress.level);
    if (playerLevelTxt && playerLevelTxt->text() != level) playerLevelTxt->setText(level);
    if (experienceFillerImage) experienceFillerImage->setFillAmount(progress.fill);
}

} // namespace settings
