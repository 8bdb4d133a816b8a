#include "bench/MatchBotsBench.h"

#include "bench/RoundReport.h"

#include "app/Game.h"
#include "match/LevelData.h"
#include "match/spawn/ChooseTeamMenuController.h"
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
constexpr int kSettleFrames = 120;
constexpr int kSideSize = 4;
constexpr int kHard = 3;
constexpr float kLongestRound = 180; // Game seconds: a round this long is not going to end.
constexpr std::string_view kDefaultMap = "District";

void killPlayer(match::GenericSpawnManager_modified& manager) {
    scene::Object* player = manager.playerInst.get();
    auto* seat = player ? player->get<match::PlayerSeat>() : nullptr;
    if (!seat || seat->CurrentHealth() <= 0) return;
    player->send(scene::Message{"Damage", bots::DamageRecord{.amount = std::numeric_limits<float>::max() / 4}});
}

} // namespace

Report measureMatchBots(const Run& run) {
    app::Game game{run.environment};
    scene::World& world = game.world();
    state::GlobalVars.gameModeChoosed = "DefaultMatch";
    state::GlobalVars.mapChoosed = run.map.empty() ? std::string{kDefaultMap} : run.map;
    // The player's seat is one of its side's places: four bots stand beside the player, who is dead.
    state::GlobalVars.counterTerroristsTeamPlayersNum = kSideSize + 1;
    state::GlobalVars.terroristsTeamPlayersNum = kSideSize;
    state::GlobalVars.difficultyChoosed = kHard;
    state::GlobalVars.roundsToWin = std::numeric_limits<int>::max();
    world.loadScene(state::GlobalVars.mapChoosed);
    match::ChooseTeamMenuController* choice = nullptr;
    for (int frame = 0; frame < kSettleFrames && !choice; ++frame) {
        game.runFrame(kFrameSeconds);
        choice = world.find<match::ChooseTeamMenuController>();
    }
    auto* manager = world.find<match::GenericSpawnManager_modified>();
    auto* level = world.find<match::LevelData>();
    if (!choice || !manager || !level) return Report{}.add("error", "the map did not open a round game");
    choice->changeTeam("Team1");

    std::vector<float> finished;
    StuckMeter meter;
    int frames = 0;
    int team1 = 0;
    int unfinished = 0;
    int ctWins = level->CT_Wins;
    int tWins = level->T_Wins;
    float roundStart = -1; // Game seconds; below 0 while no round runs.
    bool wasRunning = false;
    const Clock::time_point start = Clock::now();
    while (run.hasTimeLeft(std::chrono::seconds{2})) {
        game.runFrame(kFrameSeconds);
        ++frames;
        const float now = static_cast<float>(frames) * kFrameSeconds;
        killPlayer(*manager);
        const bool running = manager->matchStarted() && !manager->roundHasEnded() &&
                             !state::GlobalVars.isPlayerFreezed && manager->liveCount(1) > 0 &&
                             manager->liveCount(2) > 0;
        if (running && !wasRunning) roundStart = now;
        wasRunning = running;
        if (level->CT_Wins != ctWins || level->T_Wins != tWins) {
            if (roundStart >= 0) {
                finished.push_back(now - roundStart);
                // The counter-terrorists are the first side.
                team1 += level->CT_Wins != ctWins ? 1 : 0;
            }
            ctWins = level->CT_Wins;
            tWins = level->T_Wins;
            roundStart = -1;
        }
        if (roundStart >= 0 && now - roundStart > kLongestRound) {
            ++unfinished;
            break;
        }
        meter.beginFrame();
        for (const std::string_view tag : {"Team1", "Team2"}) {
            for (scene::Object* bot : world.findAllWithTag(tag)) {
                if (bot->get<bots::BotMotor>()) meter.sample(*bot);
            }
        }
    }
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    return Report{}
        .add("map", state::GlobalVars.mapChoosed)
        .add(roundReport({std::move(finished), team1, unfinished}, meter, frames, spent.count()));
}

} // namespace bench
