#pragma once

#include "menus/SceneNames.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace scene {
class Object;
}
namespace ui {
class Image;
class Text;
} // namespace ui

// The statistics screen after a match, the HUD menu "GameOverStatistics": the result (victory, draw or defeat) with
// its sound, the difficulty, the player's kills, the match's battle points, the level with the progress toward the
// next and that level's rewards, and the map's plate. Showing it settles the match, once however often it is shown:
// the games played by difficulty, side and mode and the team games won are counted, the battle points are added
// (which may raise the level and open the level-up popup), the gold is paid (`MatchSettlement`) and the game is saved.
// Its button goes back to the main menu.
namespace match {

class LevelData;

class GameOverStatisticsMenuController : public scene::Behaviour {
public:
    core::Handle<ui::Text> mapNameText;
    core::Handle<scene::Object> mapPlateInst;
    // Draws a map's plate over the whole object, by the map's name.
    std::function<void(scene::Object& plate, std::string_view map)> mapPlatesSprites;
    core::Handle<ui::Text> killsMadeThisGameText;
    core::Handle<ui::Text> battlePointsEarnedText;
    core::Handle<ui::Text> GameTypeLabel;
    core::Handle<ui::Text> goldEarnedText;
    core::Handle<LevelData> LevelDataInst;
    core::Handle<ui::Text> difficultyTextInst;
    std::string winGameSound = "match/ct_win";
    std::string lostGameSound = "match/t_win";
    core::Handle<ui::Image> playerExperienceFillBar;
    core::Handle<ui::Text> experienceToNextLvlText;
    core::Handle<ui::Text> playerLevelNum;
    core::Handle<scene::Object> nextLevelRewardsHolder;
    // Makes one reward's picture under the holder, by the reward's name ("CommonCase" ... "SpecialKey").
    std::function<void(scene::Object& holder, std::string_view prize)> rewardImage;
    // Opened when the match raises the player's level; it shows the change and grants the new level's prize.
    std::string levelUpPopUpPrefab{menus::kLevelUpPopUp};
    int localPlayerFrags = 0;
    int ctFrags = 0;
    int tFrags = 0;

    static constexpr std::string_view kVictory = "<color=#30ce5c>Victory</color>";
    static constexpr std::string_view kDraw = "<color=#30ce5c>Draw</color>";
    static constexpr std::string_view kDefeat = "<color=#ee3131>Defeated</color>";

    void showFinishInfo();
    void showNextLevelRewards(int lvl);
    void showPrize(std::string_view prizeName);
    void chooseMapPlateToShow();
    void PlayerLeveledUp();
    void goToMainMenuCalled();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    scene::Routine setUp();
    void countMatch(const LevelData& roster);
    void showLevel();
    void play(const std::string& recipe);
};

} // namespace match
