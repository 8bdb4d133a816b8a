#pragma once

#include "menus/SceneNames.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Behaviour.h"

#include <string>

// Stands in "MainMenu". Each time it is enabled it adds the battle points of the last match (a completed level opens
// the level-up popup at once) and saves. When it starts it applies the graphics settings and the sound setting, gives
// the player a generated name if none is set, and opens the daily reward once more than 24 hours (UTC) have passed
// since the last one, or when none was ever given or its time cannot be read.
//
// The daily reward's popup is created from `dailyRewardPopUpPrefab` and told the day's number by the message
// "setDailyReward" (int). While the game has no such popup, the day is neither counted nor stamped, so no reward is
// lost.
namespace menus {

class MainMenuController : public scene::Behaviour {
public:
    std::string levelUpPopUpPrefab{kLevelUpPopUp};
    std::string dailyRewardPopUpPrefab{kDailyRewardPopUp};

    static constexpr double kDailyRewardHours = 24;

    void PlayerLeveledUp();

    // Whether a reward is due at `now` after the last one stamped at `lastTime` (empty when none was given).
    static bool isDailyRewardDue(std::string_view lastTime, core::UtcTime now);

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    void applyGraphicsSettings();
    void checkDailyReward();
};

} // namespace menus
