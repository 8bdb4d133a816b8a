/*
 * Chooses between clock and round wins in the HUD header, then refreshes the wins every frame in
 * single-player DefaultMatch.
 */
#include "match/InGameMenu.h"

#include "match/LevelData.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"

namespace match {

void InGameMenu::onStart() { startRoutine(findRoster()); }

scene::Routine InGameMenu::findRoster() {
    // Suspends until the roster exists; until then neither holder is switched and onUpdate returns
    // early.
    co_await scene::untilFound(LevelDataComponentInst);
    const bool deathMatch = state::GlobalVars.gameModeChoosed == "DeathMatch";
    if (TimeHolderInst) TimeHolderInst->setActive(deathMatch);
    if (RoundsHolderInst) RoundsHolderInst->setActive(!deathMatch);
}

void InGameMenu::onUpdate() {
    using state::GlobalVars;
    // In other modes the win texts are left untouched here.
    if (!LevelDataComponentInst || GlobalVars.gameModeChoosed != "DefaultMatch" || !GlobalVars.isSinglePlayer) return;
    if (CT_RoundsWonText) CT_RoundsWonText->setText(std::to_string(LevelDataComponentInst->CT_Wins));
    if (T_RoundsWonText) T_RoundsWonText->setText(std::to_string(LevelDataComponentInst->T_Wins));
}

} // namespace match
