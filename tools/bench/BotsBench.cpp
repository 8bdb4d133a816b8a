#include "bench/BotsBench.h"

#include "app/Game.h"
#include "bench/MatchBotsBench.h"
#include "bench/StuckMeter.h"
#include "drive/BotArena.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = StuckMeter::kFrameSeconds;

} // namespace

Report measureBots(const Run& run) {
    if (!run.map.empty()) return measureMatchBots(run);
    app::Game game{run.environment};
    scene::World& world = game.world();
    drive::registerBotArena(world.registry());
    world.loadScene(drive::kBotArena);
    game.runFrame(kFrameSeconds);
    auto* referee = world.find<drive::ArenaReferee>();
    if (!referee) return Report{}.add("error", "the bots' arena did not load");

    std::vector<drive::ArenaRound> rounds;
    struct Listener : core::Tracked {
    } listener;
    referee->roundEnded.subscribe(&listener, [&rounds](const drive::ArenaRound& round) { rounds.push_back(round); });

    StuckMeter meter;
    int frames = 0;
    const Clock::time_point start = Clock::now();
    // Room for the report and the way out.
    while (run.hasTimeLeft(std::chrono::seconds{2})) {
        game.runFrame(kFrameSeconds);
        ++frames;
        meter.beginFrame();
        for (const auto& bot : referee->bots()) {
            if (bot && bot->tag() != scene::kUntagged) meter.sample(*bot);
        }
    }
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;

    std::vector<float> finished;
    int team1 = 0;
    int unfinished = 0;
    for (const drive::ArenaRound& round : rounds) {
        if (round.winner == 0) {
            ++unfinished;
            continue;
        }
        finished.push_back(round.seconds);
        team1 += round.winner == 1 ? 1 : 0;
    }
    std::ranges::sort(finished);
    const double median = finished.empty() ? 0 : finished[finished.size() / 2];
    return Report{}
        .add("rounds", static_cast<int>(rounds.size()))
        .add("unfinished", unfinished)
        .add("median_round_s", median)
        .add("stuck_share", meter.share())
        .add("team1_share", finished.empty() ? 0.0 : static_cast<double>(team1) / static_cast<double>(finished.size()))
        .add("game_seconds", frames * static_cast<double>(kFrameSeconds))
        .add("bot_ms", frames > 0 ? spent.count() / frames : 0.0);
}

} // namespace bench
