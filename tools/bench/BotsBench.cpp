#include "bench/BotsBench.h"

#include "app/Game.h"
#include "bench/MatchBotsBench.h"
#include "drive/BotArena.h"
#include "platform/bots/BotMotor.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <deque>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60;
// Stuck, as the measurement counts it: wanting to move all along and gaining under this much in this time.
constexpr float kStuckWindowSeconds = 2;
constexpr float kStuckDistance = 0.5f;
constexpr int kWindowFrames = static_cast<int>(kStuckWindowSeconds / kFrameSeconds);

// Each bot's recent positions while it wanted to move, one a frame.
struct Track {
    core::Handle<scene::Object> bot;
    std::deque<core::Vec3> positions;
};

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

    std::vector<Track> tracks;
    double wanted = 0;
    double stuck = 0;
    int frames = 0;
    const Clock::time_point start = Clock::now();
    // Room for the report and the way out.
    while (run.hasTimeLeft(std::chrono::seconds{2})) {
        game.runFrame(kFrameSeconds);
        ++frames;
        std::erase_if(tracks, [](const Track& track) { return !track.bot; });
        for (const auto& bot : referee->bots()) {
            if (!bot || bot->tag() == scene::kUntagged) continue;
            auto found = std::ranges::find(tracks, bot.get(), [](const Track& track) { return track.bot.get(); });
            if (found == tracks.end()) found = tracks.insert(tracks.end(), Track{bot, {}});
            const auto* motor = bot->get<bots::BotMotor>();
            if (!motor || !motor->wantsToMove()) {
                found->positions.clear();
                continue;
            }
            wanted += kFrameSeconds;
            found->positions.push_back(bot->position());
            if (static_cast<int>(found->positions.size()) > kWindowFrames) found->positions.pop_front();
            if (static_cast<int>(found->positions.size()) == kWindowFrames &&
                glm::distance(found->positions.front(), found->positions.back()) < kStuckDistance)
                stuck += kFrameSeconds;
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
        .add("stuck_share", wanted > 0 ? stuck / wanted : 0.0)
        .add("team1_share", finished.empty() ? 0.0 : static_cast<double>(team1) / static_cast<double>(finished.size()))
        .add("game_seconds", frames * static_cast<double>(kFrameSeconds))
        .add("bot_ms", frames > 0 ? spent.count() / frames : 0.0);
}

} // namespace bench
