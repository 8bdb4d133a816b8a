#pragma once

#include "bench/Report.h"
#include "bench/StuckMeter.h"

#include <vector>

namespace bench {

// What a bench of bots' rounds counted.
struct RoundTally {
    std::vector<float> finished; // Game seconds of each finished round, in any order.
    int team1 = 0;               // Finished rounds that team 1 won.
    int unfinished = 0;          // Rounds still running at their limit.
};

// The keys that every bench of bots' rounds reports: rounds (finished or not), unfinished, median_round_s,
// stuck_share, team1_share (of the finished rounds), game_seconds, and bot_ms (wall time per simulated frame) out of
// `spentMs` over `frames`.
Report roundReport(RoundTally tally, const StuckMeter& meter, int frames, double spentMs);

} // namespace bench
