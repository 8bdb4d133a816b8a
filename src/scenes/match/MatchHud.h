#pragma once

#include "match/boards/FragsMenu.h"
#include "match/boards/GameOverStatisticsMenuController.h"
#include "match/buy/BuyMenu.h"
#include "match/rounds/FreezeTimeMenuController.h"
#include "match/rounds/TimerGUI.h"
#include "match/spawn/ChooseTeamMenuController.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/zr_VexaMobileDemo.h"

#include <vector>

// The menus of the match's HUD root "RootUI", each a full-screen object named for the switcher: "InGameMenu",
// "SpectatorMenu", "ChooseTeam", "FreezeTimeMenu", "BuyMenu", "OptionsMenu", "FragsStatisticsMenu" and
// "GameOverStatistics". Each builder makes its panel from the kit and binds its buttons to the match's operations.
namespace match {
class InGameInfoPopUpController;
}

namespace scenes::match {

struct MatchHud {
    scene::Object* root = nullptr;
    ::match::zr_VexaMobileDemo* menus = nullptr;
    ::match::GenericSpawnManager_modified* manager = nullptr;
    ::match::LevelData* roster = nullptr;
    scene::Object* player = nullptr;
    ::match::TimerGUI* clock = nullptr;
    ::match::FreezeTimeMenuController* freeze = nullptr;
    ::match::InGameInfoPopUpController* info = nullptr; // The frame-time panel's switch, made with the in-game menu.
};

scene::Object& buildInGameMenu(MatchHud& hud);
scene::Object& buildSpectatorMenu(MatchHud& hud);
scene::Object& buildChooseTeamMenu(MatchHud& hud);
scene::Object& buildFreezeTimeMenu(MatchHud& hud);
scene::Object& buildBuyMenu(MatchHud& hud);
scene::Object& buildOptionsMenu(MatchHud& hud);
scene::Object& buildSettingsMenu(MatchHud& hud);
scene::Object& buildAdjustControlsMenu(MatchHud& hud);
scene::Object& buildScoreboard(MatchHud& hud);
scene::Object& buildStatistics(MatchHud& hud);
// The banners of a round won and of the deathmatch's time run out, over every menu; the menu switcher shows them.
void buildRoundBanners(MatchHud& hud);

// A full-screen menu object under the HUD root, hidden until the switcher opens it.
scene::Object& menuObject(MatchHud& hud, std::string_view name);

} // namespace scenes::match
