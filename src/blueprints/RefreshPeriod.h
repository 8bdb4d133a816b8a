#pragma once

#include "platform/core/WallClock.h"

#include <string_view>

// When the blueprint reel and the black market deal anew: a period runs from a start kept as a time stamp on the
// device's clock. Opening a screen decides, from the kept start, whether the period runs on, is caught up in whole
// steps, or starts anew; a start that cannot be read counts as none.
namespace blueprints {

struct RefreshPeriod {
    int periodSeconds = 600;
    double longestGapSeconds = 3600; // A kept start older than this begins a new period.
    int expiredPeriodsLimit = 6;     // Expired this many periods ago or more: a new period.
    double catchUpStepSeconds = 60;  // An expired period moves its start in these steps up to now.

    enum class Outcome { NewPeriod, CaughtUp, Running, NewAfterManyPeriods };
    struct Decision {
        Outcome outcome;
        core::UtcTime start;
    };

    Decision decide(std::string_view keptStart, core::UtcTime now) const;
    // Seconds left in the period begun at `start`, rounded up.
    int secondsLeft(core::UtcTime start, core::UtcTime now) const;
    // True when a new deal is due.
    static bool dealsAnew(Outcome outcome) { return outcome != Outcome::Running; }
};

} // namespace blueprints
