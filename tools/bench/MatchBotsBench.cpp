#include "bench/MatchBotsBench.h"

#include "bench/RoundReport.h"

#include "bench/FreshMatch.h"
#include "match/LevelData.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/spawn/PlayerSeat.h"
#include "platform/bots/BotMotor.h"
#include "platform/bots/DamageRecord.h"
#include "platform/scene/Message.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <limits>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = StuckMeter::kFrameSeconds;
// Between rounds nobody fights, so the game is moved on in the longest frame it takes.
constexpr float kBetweenRoundsFrameSeconds = 0.1f;
constexpr int kSideSize = 4;
constexpr int kHard = 3;
constexpr float kLongestRound = 180; // Game seconds: a round this long is not going to end.
constexpr std::string_view kDefaultMap = "District";
// Each match plays on a seed of its own, drawn from the run's.
constexpr std::uint64_t kMatchSeedStep = 7919;

void killPlayer(match::GenericSpawnManager_modified& manager) {
    scene::Object* player = manager.playerInst.get();
    auto* seat = player ? player->get<match::PlayerSeat>() : nullptr;
    if (!seat || seat->CurrentHealth() <= 0) return;
    player->send(scene::Message{"Damage", bots::DamageRecord{.amount = std::numeric_limits<float>::max() / 4}});
}

struct Tally {
    RoundTally rounds;
    StuckMeter meter;
    int frames = 0;                                    // Of fighting, at kFrameSeconds.
    std::chrono::duration<double, std::milli> spent{}; // Wall time of those frames.
    bool outOfRounds = false;
};

// One whole match, from the choice of side to a side's last win; false where the map does not open one.
bool playMatch(const Run& run, std::uint64_t seed, std::string_view playerSide, Tally& tally, std::string& why) {
    // The player's seat is one of its side's places: four bots stand beside the player, who is dead.
    const bool onTeam1 = playerSide == "Team1";
    FreshMatch fresh{run,
                     seed,
                     {.mode = "DefaultMatch",
                      .map = run.map.empty() ? std::string{kDefaultMap} : run.map,
                      .team1Size = kSideSize + (onTeam1 ? 1 : 0),
                      .team2Size = kSideSize + (onTeam1 ? 0 : 1),
                      .difficulty = kHard,
                      .playerSide = playerSide}};
    app::Game& game = fresh.game();
    scene::World& world = fresh.world();
    auto* manager = fresh.manager();
    auto* level = world.find<match::LevelData>();
    if (!manager || !level) {
        why = "the map did not open a round game";
        return false;
    }

    int ctWins = level->CT_Wins;
    int tWins = level->T_Wins;
    float now = 0;
    float roundStart = -1; // Game seconds; below 0 while no round runs.
    bool running = false;
    while (run.hasTimeLeft(std::chrono::seconds{2})) {
        const float frame = running ? kFrameSeconds : kBetweenRoundsFrameSeconds;
        const Clock::time_point frameStart = Clock::now();
        game.runFrame(frame);
        if (running) tally.spent += Clock::now() - frameStart;
        now += frame;
        killPlayer(*manager);
        const bool wasRunning = running;
        running = manager->matchStarted() && !manager->roundHasEnded() && !state::GlobalVars.isPlayerFreezed &&
                  manager->liveCount(1) > 0 && manager->liveCount(2) > 0;
        if (running && !wasRunning) roundStart = now;
        if (level->CT_Wins != ctWins || level->T_Wins != tWins) {
            if (roundStart >= 0) {
                tally.rounds.finished.push_back(now - roundStart);
                // The counter-terrorists are the first side.
                tally.rounds.team1 += level->CT_Wins != ctWins ? 1 : 0;
            }
            ctWins = level->CT_Wins;
            tWins = level->T_Wins;
            roundStart = -1;
            if (std::max(ctWins, tWins) >= state::GlobalVars.roundsToWin) return true;
        }
        if (roundStart >= 0 && now - roundStart > kLongestRound) {
            ++tally.rounds.unfinished;
            tally.outOfRounds = true;
            return true;
        }
        if (!running) continue;
        ++tally.frames;
        tally.meter.beginFrame();
        for (const std::string_view tag : {"Team1", "Team2"}) {
            for (scene::Object* bot : world.findAllWithTag(tag)) {
                if (bot->get<bots::BotMotor>()) tally.meter.sample(*bot);
            }
        }
    }
    return true;
}

} // namespace

Report measureMatchBots(const Run& run) {
    Tally tally;
    int matches = 0;
    while (run.hasTimeLeft(std::chrono::seconds{2}) && !tally.outOfRounds) {
        std::string why;
        // The dead player's seat takes a place of each side in turn, starting on a side that the seed chooses, so
        // that over a few seeds it weighs on neither.
        const std::string_view playerSide =
            (static_cast<std::uint64_t>(matches) + run.environment.seed) % 2 == 0 ? "Team1" : "Team2";
        if (!playMatch(run, run.environment.seed * kMatchSeedStep + static_cast<std::uint64_t>(matches), playerSide,
                       tally, why))
            return Report{}.add("error", why);
        ++matches;
    }
    return Report{}
        .add("map", state::GlobalVars.mapChoosed)
        .add("matches", matches)
        .add(roundReport(std::move(tally.rounds), tally.meter, tally.frames, tally.spent.count()));
}

} // namespace bench
