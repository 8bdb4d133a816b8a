/*
 * Boils a tally down to the shared figures, sorting its own copy of the round lengths; without
 * finished rounds or frames the divisions are skipped and zeros reported.
 */
#include "bench/RoundReport.h"

#include <algorithm>

namespace bench {

Report roundReport(RoundTally tally, const StuckMeter& meter, int frames, double spentMs) {
    std::vector<float>& finished = tally.finished;
    std::ranges::sort(finished);
    // The upper middle for an even count: of 4 rounds, index 2, the third shortest.
    const double median = finished.empty() ? 0 : finished[finished.size() / 2];
    return Report{}
        .add("rounds", static_cast<int>(finished.size()) + tally.unfinished)
        .add("unfinished", tally.unfinished)
        .add("median_round_s", median)
        .add("stuck_share", meter.share())
        .add("team1_share",
             finished.empty() ? 0.0 : static_cast<double>(tally.team1) / static_cast<double>(finished.size()))
        .add("game_seconds", frames * static_cast<double>(StuckMeter::kFrameSeconds))
        .add("bot_ms", frames > 0 ? spentMs / frames : 0.0);
}

} // namespace bench
