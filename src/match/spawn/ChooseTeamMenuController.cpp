/*
 * Carries the menu's values into GlobalVars and back: onStart fills the pickers from the stored
 * settings, and changeTeam stores what they show. A picker that is not set leaves its stored
 * setting as it was.
 */
#include "match/spawn/ChooseTeamMenuController.h"

#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/spawn/NumberSelectorComponent.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"

namespace match {

using state::GlobalVars;

void ChooseTeamMenuController::onStart() {
    GlobalVars.isSpectatorChoosed = false;
    if (terroristTeamNum) terroristTeamNum->setNumDirectly(GlobalVars.terroristsTeamPlayersNum);
    if (counterTerroristTeamNum) counterTerroristTeamNum->setNumDirectly(GlobalVars.counterTerroristsTeamPlayersNum);
    if (difficultyComponent) difficultyComponent->setNumDirectly(GlobalVars.difficultyChoosed);
}

void ChooseTeamMenuController::changeTeam(std::string_view team) {
    // Leaving before any write keeps the settings of a running match as they were when it began.
    if (SpawnManagerInst && SpawnManagerInst->matchStarted()) return;
    if (terroristTeamNum) GlobalVars.terroristsTeamPlayersNum = terroristTeamNum->modifiedNum();
    if (counterTerroristTeamNum) GlobalVars.counterTerroristsTeamPlayersNum = counterTerroristTeamNum->modifiedNum();
    if (difficultyComponent) GlobalVars.difficultyChoosed = difficultyComponent->modifiedNum();
    GlobalVars.teamChoosed = team;
    state::PlayerSaveData.GamePlaySettingsChanged();
    GlobalVars.SaveGameData();
    // Must follow the writes above, because the start reads side sizes, difficulty and chosen side
    // from GlobalVars.
    if (SpawnManagerInst) SpawnManagerInst->startPlayerRemotely();
    object().setActive(false);
}

} // namespace match
