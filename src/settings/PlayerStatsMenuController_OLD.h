#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"

#include <functional>
#include <string>
#include <vector>

// The statistics list of the top bar's popup: a column of coloured rows for online and one for single-player play,
// built once per opening of the menu's life, and the experience level with its progress and the next level's prizes,
// refreshed at every opening.
namespace settings {

class PlayerStatsMenuController_OLD : public scene::Behaviour {
public:
    core::Handle<ui::Image> playerExperienceFillBar;
    core::Handle<ui::Text> experienceToNextLvlText, playerLevelNum, goldRewardAmmountText, diamondsRewardAmmountText;
    core::Handle<scene::Object> PlayerStatsHolder, MultiPlayerStatsHolder;
    std::function<void(scene::Object& holder, const std::string& text)> makeRow;
    bool statsGenerated = false;

    void populatePlayerStats();

    static std::vector<std::string> onlineRows(const state::StatisticsFields& stats);
    static std::vector<std::string> singlePlayerRows(const state::StatisticsFields& stats);
    static std::string ratioRow(long long kills, long long deaths);

    struct Experience {
        std::string text;
        float fill = 0;
        int gold = 0, diamonds = 0;
    };
    // The experience into the current level over what the level takes; tables too short give an empty bar.
    static Experience experience(const state::Blackboard& vars);

protected:
    void onEnable() override;
};

} // namespace settings
