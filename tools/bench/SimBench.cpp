#include "bench/SimBench.h"

#include "app/Game.h"
#include "drive/MatchYard.h"
#include "match/spawn/ChooseTeamMenuController.h"
#include "platform/first_person/Autopilot.h"
#include "platform/scene/World.h"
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
    app::Game game{run.environment};
    scene::World& world = game.world();
    drive::registerMatchYard(world.registry());
    // The stored setup, as the choice of side shows it when it opens.
    state::GlobalVars.counterTerroristsTeamPlayersNum = kSideSize;
    state::GlobalVars.terroristsTeamPlayersNum = kSideSize;
    state::GlobalVars.difficultyChoosed = kHard;
    world.loadScene(drive::kMatchYardDeathMatch);
    match::ChooseTeamMenuController* choice = nullptr;
    for (int frame = 0; frame < kSettleFrames && !choice; ++frame) {
        game.runFrame(kFrameSeconds);
        choice = world.find<match::ChooseTeamMenuController>();
    }
    if (!choice) return Report{}.add("error", "the match yard did not open the choice of side");
    game.runFrame(kFrameSeconds);
    choice->changeTeam("Team1");
    for (int frame = 0; frame < kSettleFrames; ++frame)
        game.runFrame(kFrameSeconds);
    if (auto* pilot = first_person::Autopilot::of(world)) pilot->setOn(true);

    std::vector<double> frames;
    // The match's own length: after it the bots are gone and a frame costs nothing worth measuring.
    const auto matchFrames =
        static_cast<std::size_t>(static_cast<float>(state::GlobalVars.secondsToWin) / kFrameSeconds);
    while (frames.size() < matchFrames && run.hasTimeLeft(std::chrono::seconds{2})) {
        const Clock::time_point start = Clock::now();
        game.runFrame(kFrameSeconds);
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (frames.empty()) return Report{}.add("error", "no time was left to measure");
    double total = 0;
    for (const double ms : frames)
        total += ms;
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    const std::size_t p99 = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
    return Report{}
        .add("mean_ms", total / static_cast<double>(frames.size()))
        .add("p99_ms", sorted[p99])
        .add("frames", static_cast<int>(frames.size()))
        .add("game_seconds", static_cast<double>(frames.size()) * kFrameSeconds);
}

} // namespace bench
