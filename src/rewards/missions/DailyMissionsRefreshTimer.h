#pragma once

#include "platform/core/WallClock.h"
#include "platform/scene/Behaviour.h"

#include <optional>

// Decides, each time the missions panel opens, whether the stored missions still belong to the running period or a
// new set is due, and draws the new set when a period ends while the panel is open. A period is `minutesToRefresh`
// of the device's UTC clock from the stored start (`PlayerSaveData.dailyMissionsTimerLastTime`). After an absence
// of one to seven periods the start moves on by whole days, so the refresh keeps its time of day; after longer, or
// with no readable start, a period starts now.
namespace rewards::missions {

class DailyMissionsController;

class DailyMissionsRefreshTimer : public scene::Behaviour {
public:
    int minutesToRefresh = 1440;
    int countDownSeconds = 0;
    std::optional<core::UtcTime> startTime; // Unset until `CallStart`.
    core::Handle<DailyMissionsController> DailyMissionsControllerInst;

    static constexpr double kRestartAfterSeconds = 604'800; // A week away: the period starts anew.
    static constexpr double kCatchUpStepSeconds = 86'400;   // The start moves on a day at a time.
    static constexpr int kCatchUpPeriods = 7;

    // Where the running period starts and whether a new set must be drawn for it.
    struct Period {
        core::UtcTime start;
        bool isNew = false;
    };
    static Period periodAt(std::string_view storedLastTime, core::UtcTime now, int countDownSeconds);

    // Ends in the controller's `loadDailyMissions` or `refreshTheDailyMissions`.
    void CallStart();
    void refreshTime();

protected:
    void onUpdate() override;

private:
    void beginPeriod(core::UtcTime start);
};

} // namespace rewards::missions
