#pragma once

#include "platform/scene/Behaviour.h"

#include <string_view>

// The choice of side before a match, on the menu "ChooseTeam": the sizes of both sides (each including the player),
// the difficulty and the two side buttons "Team1" and "Team2". Choosing a side stores the choice, saves, starts the
// match and hides the menu.
namespace match {

class ChangeDifficultyComponent;
class GenericSpawnManager_modified;
class NumberSelectorComponent;

class ChooseTeamMenuController : public scene::Behaviour {
public:
    core::Handle<GenericSpawnManager_modified> SpawnManagerInst;
    core::Handle<NumberSelectorComponent> terroristTeamNum;
    core::Handle<NumberSelectorComponent> counterTerroristTeamNum;
    core::Handle<ChangeDifficultyComponent> difficultyComponent;

    void changeTeam(std::string_view team);

protected:
    void onStart() override;
};

} // namespace match
