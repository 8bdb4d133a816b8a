/*
 * Places a kept start against the clock to choose between running on, catching up and starting
 * anew, and works out what is left of a period.
 */
#include "blueprints/RefreshPeriod.h"

#include <chrono>
#include <cmath>

namespace blueprints {

RefreshPeriod::Decision RefreshPeriod::decide(std::string_view keptStart, core::UtcTime now) const {
    const std::optional<core::UtcTime> start = keptStart.empty() ? std::nullopt : core::parseTimeStampText(keptStart);
    if (!start) return {Outcome::NewPeriod, now};
    const double elapsed = core::secondsBetween(*start, now);
    if (elapsed > longestGapSeconds) return {Outcome::NewPeriod, now};
    const double period = periodSeconds;
    if (period - elapsed > 0) return {Outcome::Running, *start};
    if (expiredPeriodsLimit * period - elapsed > 0) {
        core::UtcTime moved = *start;
        const auto step = std::chrono::milliseconds{static_cast<long long>(catchUpStepSeconds * 1000)};
        // Ends with the start at most one step behind now: a start 725 seconds old takes 12 steps
        // of 60 and ends 5 seconds back.
        while (core::secondsBetween(moved, now) > catchUpStepSeconds)
            moved += step;
        return {Outcome::CaughtUp, moved};
    }
    return {Outcome::NewAfterManyPeriods, now};
}

int RefreshPeriod::secondsLeft(core::UtcTime start, core::UtcTime now) const {
    // A begun second counts whole: 0.2 left reads 1.
    return static_cast<int>(std::ceil(static_cast<float>(periodSeconds - core::secondsBetween(start, now))));
}

} // namespace blueprints
