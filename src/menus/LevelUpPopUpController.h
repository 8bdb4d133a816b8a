#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The level-up popup: it announces a new level (the number turns from the old level to the new one after 3.5 s) and
// shows the level's prizes of `GlobalVars::NextLevelReward` ("CommonCase", "RareKey" and so on, joined by "?"), one
// icon each. The prizes are granted, and the game saved, when it starts, unless whoever opened it granted them
// already; a level outside the reward table has none. It has no fade, and its close button destroys it after raising
// `LevelUpPopUpHasBeenClosed`.
namespace menus {

class LevelUpPopUpController : public scene::Behaviour {
public:
    core::Handle<ui::Text> LevelNumText;
    core::Handle<scene::Object> levelUpRewardsHolder;
    std::string prizeIconPrefab; // Template of one prize icon, placed under the holder.
    // Shows the prize on a new icon; an unknown prize leaves the icon empty.
    std::function<void(scene::Object& icon, std::string_view prizeName)> dressPrizeIcon;

    int newLevelNumber = 0;
    bool prizesAlreadyGranted = false;
    core::Event<> LevelUpPopUpHasBeenClosed;

    static constexpr float kSecondsBeforeNewNumber = 3.5f;

    void StartMe(int newLevelNum);
    void changeLevel();
    void closeButtonClicked();

    // The prize code of a level, empty outside the table.
    static std::string prizeCodeOf(int level);
    static std::vector<std::string> decodePrizeCode(std::string_view prizeCode);

    // Grants one prize; false for a name outside the table. Cases save at once, keys with the next save.
    static bool givePrize(std::string_view prizeName);

    // Grants every prize of the level and saves.
    static void grantLevelPrizes(int level);

private:
    void decodePrizes(std::string_view prizeCode);
};

} // namespace menus
