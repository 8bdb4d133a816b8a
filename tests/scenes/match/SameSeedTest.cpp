/*
 * Plays one bot match twice from the same seed in one process and requires equal scoreboards. Each
 * play() builds a fresh game on its own temporary folder, writes the menu's choices to the global
 * state, loads the map, takes a side, steps a fixed number of frames and copies the roster into a
 * Board. The global state outlives the game, so whatever the first match leaves there meets the
 * second.
 */
#include "app/Game.h"
#include "match/LevelData.h"
#include "match/spawn/ChooseTeamMenuController.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/spawn/PlayerSeat.h"
#include "platform/bots/DamageRecord.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/first_person/Autopilot.h"
#include "platform/scene/Message.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "support/LogCapture.h"

namespace scenes::match {
namespace {

// The step is fixed, so the game time of a run does not depend on how fast the machine is.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr std::uint64_t kSeed = 7;

// Values copied out of the roster, so that they outlive the game they came from. The defaulted
// comparison takes in every field, so one added here is compared without further code.
struct Row {
    std::string name;
    int team = 0;
    int kills = 0;
    int deaths = 0;
    int money = 0;
    int gold = 0;
    bool player = false;
    bool operator==(const Row&) const = default;
};

struct Board {
    int team1Wins = 0;
    int team2Wins = 0;
    std::vector<Row> rows;
    bool operator==(const Board&) const = default;
};

struct Match {
    std::string_view mode;
    // In the round game the player falls at once, so that only bots decide it; in the deathmatch the player plays.
    bool playerFights = false;
    float seconds = 0;
};

// A match on District as the menu would start it, four against four and the player, opened straight from its map.
Board play(const Match& match) {
    core::TemporaryFolder folder;
    // Clock and seed are the same for both runs; an input that differed between them could make
    // the boards differ too.
    app::Game game{{.dataFolder = folder.path(),
                    .clock = core::WallClock{*core::parseTimeStampText("2026-03-01T12:00:00Z")},
                    .seed = kSeed,
                    .hasSound = false}};
    scene::World& world = game.world();
    state::GlobalVars.gameModeChoosed = match.mode;
    state::GlobalVars.mapChoosed = "District";
    // The player takes a place on this side: 5 + 4 gives the nine rows that the test asks for.
    state::GlobalVars.counterTerroristsTeamPlayersNum = 5;
    state::GlobalVars.terroristsTeamPlayersNum = 4;
    state::GlobalVars.difficultyChoosed = 3;
    world.loadScene("District");
    ::match::ChooseTeamMenuController* choice = nullptr;
    // Waits up to 120 frames, two seconds of game time, for the choice of side to appear.
    for (int frame = 0; frame < 120 && !choice; ++frame) {
        game.runFrame(kFrameSeconds);
        choice = world.find<::match::ChooseTeamMenuController>();
    }
    auto* manager = world.find<::match::GenericSpawnManager_modified>();
    // Two such empty boards would compare equal; the test's check on the number of rows catches
    // them.
    if (!choice || !manager) return {};
    choice->changeTeam("Team1");
    if (auto* pilot = first_person::Autopilot::of(world); pilot && match.playerFights) pilot->setOn(true);
    // 150 seconds come to about 9000 frames.
    for (int frame = 0; frame < static_cast<int>(match.seconds / kFrameSeconds); ++frame) {
        game.runFrame(kFrameSeconds);
        scene::Object* player = manager->playerInst.get();
        const auto* seat = player ? player->get<::match::PlayerSeat>() : nullptr;
        // Looked at on every frame, so a player who has health again in a later round falls again.
        if (!match.playerFights && seat && seat->CurrentHealth() > 0)
            player->send(scene::Message{"Damage", bots::DamageRecord{.amount = 1e9f}});
    }
    Board board;
    if (const auto* roster = world.find<::match::LevelData>()) {
        board.team1Wins = roster->CT_Wins;
        board.team2Wins = roster->T_Wins;
        for (const auto& record : roster->playersList)
            board.rows.push_back({record->ai_Name, record->ai_Team, record->fragsMade, record->deathTimes,
                                  record->currentMoney(), record->goldCoinsWon,
                                  record->ai_ID == state::GlobalVars.playerID_thisGame});
    }
    return board;
}

TEST(SameSeed, GivesTheSameScoreboardTwiceInOneProcess) {
    support::LogCapture log;
    for (const Match& match : {Match{.mode = "DefaultMatch", .playerFights = false, .seconds = 150},
                               Match{.mode = "DeathMatch", .playerFights = true, .seconds = 90}}) {
        SCOPED_TRACE(match.mode);
        const Board first = play(match);
        const Board second = play(match);
        ASSERT_EQ(first.rows.size(), 9u);
        EXPECT_EQ(first, second);
        int deaths = 0;
        for (const Row& row : first.rows) {
            deaths += row.deaths;
            // The money of a match against bots, never that of an online one; a bot may be in debt.
            EXPECT_LE(row.money, 32000) << row.name;
            // Bots never cost their own side a frag.
            if (!row.player) {
                EXPECT_GE(row.kills, 0) << row.name;
            }
        }
        EXPECT_GT(deaths, 2) << "the bots fought";
    }
}

} // namespace
} // namespace scenes::match
