/*
 * Plays whole matches through the real menus, from launch to the end board and back, then restarts
 * the game to see what was stored. Each case names the mode, map and side to press and the two
 * statistics that must rise. The test copies gold and missions before the match, compares them
 * once the main menu is back, and reads gold and counters again after the restart.
 */
#include "match/LevelData.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"
#include "support/GameTest.h"
#include "support/WholeMatchScripts.h"

namespace scenes::match {
namespace {

using state::GlobalVars;
using state::PlayerSaveData;

// One whole match from the play page at hard: its mode's tab, a map's play button, the side, and its end board within
// the game time given.
struct WholeMatchCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string_view name;
    std::string_view modeTab;
    std::string_view map;
    // This alone picks the map on the play page; the map's name above is only compared afterwards,
    // so the two must agree.
    int mapButtonX;
    std::string_view side;
    int secondsToTheEnd;
    // Pointers to members, so that one test body can read a different counter for each case.
    int state::StatisticsFields::*gamesOfMode;
    int state::StatisticsFields::*gamesOfSide;
};

// The four cases cover both modes on both sides. The limits are game time: 330 seconds for a
// deathmatch, 1800 for the rounds.
const WholeMatchCase kCases[] = {
    {"DeathmatchAsTerrorist", "Deathmatch", "SnowYard", support::kSnowYardButtonX, "Team2", 330,
     &state::StatisticsFields::DeathMatchGamesPlayed, &state::StatisticsFields::GamesPlayedAsTerrorist},
    {"RoundsAsCounterTerrorist", "Team Game", "District", support::kDistrictButtonX, "Team1", 1800,
     &state::StatisticsFields::TeamGamesPlayed, &state::StatisticsFields::GamesPlayedAsCounterTerrorist},
    {"DeathmatchAsCounterTerrorist", "Deathmatch", "Morocco", support::kMoroccoButtonX, "Team1", 330,
     &state::StatisticsFields::DeathMatchGamesPlayed, &state::StatisticsFields::GamesPlayedAsCounterTerrorist},
    {"RoundsAsTerrorist", "Team Game", "SnowYard", support::kSnowYardButtonX, "Team2", 1800,
     &state::StatisticsFields::TeamGamesPlayed, &state::StatisticsFields::GamesPlayedAsTerrorist},
};

class WholeMatch : public support::GameTest, public testing::WithParamInterface<WholeMatchCase> {};

TEST_P(WholeMatch, FromLaunchIsCountedAndPaidOnceAndKeptOverARestart) {
    const WholeMatchCase& match = GetParam();
    ASSERT_TRUE(play(support::kToThePlayPage));
    const int goldBefore = GlobalVars.goldCurrencyCurrent;
    // A copy, since the match changes the list in place.
    const std::vector<state::DailyMissionEntry> missionsBefore = PlayerSaveData.dailyMissionsList;
    ASSERT_TRUE(
        play(support::matchFromThePlayPage(match.modeTab, match.mapButtonX, match.side, match.secondsToTheEnd)));
    EXPECT_EQ(GlobalVars.mapChoosed, match.map);
    // Summed while the end board is still up and the match's roster can be found; without a roster
    // it stays 0 and the check fails.
    int kills = 0;
    if (const auto* roster = world().find<::match::LevelData>())
        for (const auto& record : roster->playersList)
            kills += record->fragsMade;
    EXPECT_GT(kills, 0) << "the bots fought";

    ASSERT_TRUE(play(support::kEndBoardToTheMainMenu));
    const int goldAfter = GlobalVars.goldCurrencyCurrent;
    EXPECT_GT(goldAfter, goldBefore) << "a match pays its gold";
    // Exactly 1, so a match counted twice fails as well as one not counted.
    EXPECT_EQ(PlayerSaveData.*match.gamesOfMode, 1);
    EXPECT_EQ(PlayerSaveData.*match.gamesOfSide, 1);
    EXPECT_EQ(PlayerSaveData.GamesPlayedHardMode, 1);
    // The day's missions watched the match.
    ASSERT_EQ(PlayerSaveData.dailyMissionsList.size(), missionsBefore.size());
    int advanced = 0;
    // Rows are compared by position, so the missions must keep their order; the equal sizes
    // asserted above keep the index in range.
    for (std::size_t row = 0; row < missionsBefore.size(); ++row) {
        if (PlayerSaveData.dailyMissionsList[row].y > missionsBefore[row].y) ++advanced;
    }
    EXPECT_GT(advanced, 0) << "a finished match advances the day's missions";

    // From here on the values must come from storage, no longer from the match just played.
    restart();
    ASSERT_TRUE(play("until scene MainMenu 12"));
    EXPECT_EQ(static_cast<int>(GlobalVars.goldCurrencyCurrent), goldAfter) << "the gold is stored";
    EXPECT_EQ(PlayerSaveData.*match.gamesOfMode, 1) << "the match is stored, counted once";
    EXPECT_EQ(PlayerSaveData.*match.gamesOfSide, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeMatch, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WholeMatchCase>& info) {
                             return std::string{info.param.name};
                         });

} // namespace
} // namespace scenes::match
