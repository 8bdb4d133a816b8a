/*
 * Steps the bots' arena through simulated frames until the run has about two seconds left, while a
 * listener on the referee collects each round that ends and a StuckMeter samples the bots in play.
 * The rounds are then split into finished and unfinished and passed to roundReport together with
 * the meter, the frame count and the wall time. A run that names a map is handed to
 * measureMatchBots before any game is made.
 */
#include "bench/BotsBench.h"

#include "app/Game.h"
#include "bench/MatchBotsBench.h"
#include "bench/RoundReport.h"
#include "drive/BotArena.h"
#include "platform/scene/World.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Taken from the meter, so that the step simulated and the step its samples stand for stay the
// same.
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
            // An empty handle or an untagged bot gives the meter no sample in this frame.
            if (bot && bot->tag() != scene::kUntagged) meter.sample(*bot);
        }
    }
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;

    std::vector<float> finished;
    int team1 = 0;
    int unfinished = 0;
    for (const drive::ArenaRound& round : rounds) {
        // Winner 0 marks a round without a winner; its length stays out of the finished times.
        // Winners 1, 2, 0, 1 give three times, team1 2 and unfinished 1.
        if (round.winner == 0) {
            ++unfinished;
            continue;
        }
        finished.push_back(round.seconds);
        team1 += round.winner == 1 ? 1 : 0;
    }
    return roundReport({std::move(finished), team1, unfinished}, meter, frames, spent.count());
}

} // namespace bench
