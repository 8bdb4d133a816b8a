/*
 * Plays one deathmatch at a fixed step and records the wall time of every frame after the settling
 * ones. FreshMatch sets the game up, the autopilot takes the player's place, and the loop runs
 * until the match's length or the run's time is used up. The mean and the 99th percentile come
 * from the same list of frame times.
 */
#include "bench/SimBench.h"

#include "bench/FreshMatch.h"
#include "drive/MatchYard.h"
#include "platform/first_person/Autopilot.h"
#include "state/GlobalVars.h"

#include <algorithm>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60;
// The start (choice of side, first placements) is not what is measured.
constexpr int kSettleFrames = 60;
constexpr int kSideSize = 5;
constexpr int kHard = 3;

} // namespace

Report measureSim(const Run& run) {
    FreshMatch match{run,
                     run.environment.seed,
                     {.mode = "DeathMatch",
                      .map = run.map.empty() ? std::string{drive::kMatchYardDeathMatch} : run.map,
                      .team1Size = kSideSize,
                      .team2Size = kSideSize,
                      .difficulty = kHard}};
    if (!match.manager()) return Report{}.add("error", "the match did not open the choice of side");
    app::Game& game = match.game();
    for (int frame = 0; frame < kSettleFrames; ++frame)
        game.runFrame(kFrameSeconds);
    // Switched on only after the settling frames, so the player is not steered by it during them.
    if (auto* pilot = first_person::Autopilot::of(match.world())) pilot->setOn(true);

    std::vector<double> frames;
    // The match's own length: after it the bots are gone and a frame costs nothing worth measuring.
    const auto matchFrames =
        static_cast<std::size_t>(static_cast<float>(state::GlobalVars.secondsToWin) / kFrameSeconds);
    // Ends at whichever comes first, the match's length (300 s would be about 18,000 frames) or
    // the last two seconds of the run, so a slow machine reports fewer frames.
    while (frames.size() < matchFrames && run.hasTimeLeft(std::chrono::seconds{2})) {
        const Clock::time_point start = Clock::now();
        game.runFrame(kFrameSeconds);
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // The mean divides by the number of frames and the percentile indexes the list, so neither may
    // see it empty.
    if (frames.empty()) return Report{}.add("error", "no time was left to measure");
    double total = 0;
    for (const double ms : frames)
        total += ms;
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    // Integer arithmetic picks the rank: of 200 frames it is index 198, the second slowest, and of
    // 100 or fewer it is the slowest.
    const std::size_t p99 = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
    return Report{}
        .add("mean_ms", total / static_cast<double>(frames.size()))
        .add("p99_ms", sorted[p99])
        .add("frames", static_cast<int>(frames.size()))
        .add("game_seconds", static_cast<double>(frames.size()) * kFrameSeconds);
}

} // namespace bench
