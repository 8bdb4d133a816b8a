/*
 * Measures the running mission period against the UTC clock and tells the controller to load the
 * stored set or draw a new one. `CallStart` settles the period on opening, and from then on
 * `onUpdate` watches for its end; until a start is set it does nothing. Both ways to a new set go
 * through `beginPeriod`.
 */
#include "rewards/missions/DailyMissionsRefreshTimer.h"

#include "platform/core/Log.h"
#include "rewards/missions/DailyMissionsController.h"
#include "state/PlayerSaveData.h"

#include <chrono>
#include <cmath>

namespace rewards::missions {

namespace {

core::UtcTime later(core::UtcTime time, double seconds) {
    return time + std::chrono::milliseconds{static_cast<long long>(seconds * 1000)};
}

} // namespace

DailyMissionsRefreshTimer::Period DailyMissionsRefreshTimer::periodAt(std::string_view storedLastTime,
                                                                      core::UtcTime now, int countDownSeconds) {
    // A start that does not read, written under another format or damaged, is treated as no start at all.
    const std::optional<core::UtcTime> last = core::parseTimeStampText(storedLastTime);
    if (!last) return {now, true};
    const double elapsed = core::secondsBetween(*last, now);
    const double period = countDownSeconds;
    if (elapsed > kRestartAfterSeconds) return {now, true};
    if (period - elapsed <= 0 && kCatchUpPeriods * period - elapsed > 0) {
        core::UtcTime start = *last;
        // For a one-day period and an absence of 2.5 days, the start moves on two days and lies 12
        // hours back, so the next refresh is 12 hours away.
        while (core::secondsBetween(start, now) > kCatchUpStepSeconds)
            start = later(start, kCatchUpStepSeconds);
        // The start is stored as text, so it is read back as the text gives it.
        return {*core::parseTimeStampText(core::toTimeStampText(start)), true};
    }
    if (period - elapsed > 0) return {*last, false};
    // Reached when exactly seven one-day periods have passed, or at least seven shorter ones.
    return {now, true};
}

void DailyMissionsRefreshTimer::CallStart() {
    countDownSeconds = minutesToRefresh * 60;
    const Period period = periodAt(state::PlayerSaveData.dailyMissionsTimerLastTime, core::utcNow(), countDownSeconds);
    if (!period.isNew) {
        startTime = period.start;
        if (DailyMissionsControllerInst) {
            DailyMissionsControllerInst->loadDailyMissions();
        } else {
            core::logWarning("DailyMissionsControllerInst is null");
        }
        return;
    }
    beginPeriod(period.start);
}

void DailyMissionsRefreshTimer::refreshTime() { beginPeriod(core::utcNow()); }

void DailyMissionsRefreshTimer::beginPeriod(core::UtcTime start) {
    startTime = start;
    // Stored before the controller is called, because its draw saves the game and the new start
    // must be part of that save.
    state::PlayerSaveData.dailyMissionsTimerLastTime = core::toTimeStampText(start);
    if (DailyMissionsControllerInst) {
        DailyMissionsControllerInst->refreshTheDailyMissions();
    } else {
        core::logWarning("DailyMissionsControllerInst is null");
    }
}

void DailyMissionsRefreshTimer::onUpdate() {
    if (!startTime) return;
    const float left =
        static_cast<float>(countDownSeconds) - static_cast<float>(core::secondsBetween(*startTime, core::utcNow()));
    // Rounding up keeps the period running through its last fraction of a second: 0.4 left counts
    // as 1. `refreshTime` then moves the start to now, so the next frame does not fire again.
    if (static_cast<int>(std::ceil(left)) > 0) return;
    core::logInfo("Time is Over");
    refreshTime();
}

} // namespace rewards::missions
