#include "match/LevelData.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"
#include "support/GameTest.h"

namespace scenes::match {
namespace {

using state::GlobalVars;
using state::PlayerSaveData;

// A first launch up to the play page: the language, the day's reward collected and put away.
constexpr std::string_view kToThePlayPage = R"(until text "English" 12
tap EN
until scene MainMenu 5
wait 2
tap COLLECT
wait 2
tap Close
wait 1
tap PLAY
wait 1
)";

// From the end board through the statistics back to the main menu.
constexpr std::string_view kBackToTheMenu = R"(wait 0.5
down 1 1104 176
up 1
until text "CONTINUE" 5
tap ContinueButton
until scene MainMenu 10
)";

// One whole match from the play page at hard (the difficulty's plus pressed twice): its mode's tab, a map's play
// button (by its place on a 1280 x 720 screen), the side, and its end board within the game time given. At easy the
// bots hardly hurt each other, and a round waits for the player to fight.
struct WholeMatchCase {
    std::string_view name;
    std::string_view modeTab;
    std::string_view map;
    int mapButtonX;
    std::string_view side;
    int secondsToTheEnd;
    int state::StatisticsFields::*gamesOfMode;
    int state::StatisticsFields::*gamesOfSide;
};

const WholeMatchCase kCases[] = {
    {"DeathmatchAsTerrorist", "Deathmatch", "SnowYard", 838, "Team2", 330,
     &state::StatisticsFields::DeathMatchGamesPlayed, &state::StatisticsFields::GamesPlayedAsTerrorist},
    {"RoundsAsCounterTerrorist", "Team Game", "District", 278, "Team1", 1800, &state::StatisticsFields::TeamGamesPlayed,
     &state::StatisticsFields::GamesPlayedAsCounterTerrorist},
    {"DeathmatchAsCounterTerrorist", "Deathmatch", "Morocco", 560, "Team1", 330,
     &state::StatisticsFields::DeathMatchGamesPlayed, &state::StatisticsFields::GamesPlayedAsCounterTerrorist},
    {"RoundsAsTerrorist", "Team Game", "SnowYard", 838, "Team2", 1800, &state::StatisticsFields::TeamGamesPlayed,
     &state::StatisticsFields::GamesPlayedAsTerrorist},
};

class WholeMatch : public support::GameTest, public testing::WithParamInterface<WholeMatchCase> {};

TEST_P(WholeMatch, FromLaunchIsCountedAndPaidOnceAndKeptOverARestart) {
    const WholeMatchCase& match = GetParam();
    ASSERT_TRUE(play(kToThePlayPage));
    const int goldBefore = GlobalVars.goldCurrencyCurrent;
    const std::vector<state::DailyMissionEntry> missionsBefore = PlayerSaveData.dailyMissionsList;
    ASSERT_TRUE(play(fmt::format(R"(tap "{}"
wait 0.5
down 1 {} 664
up 1
until text "CHOOSE YOUR SIDE" 30
down 1 740 296
up 1
down 1 740 296
up 1
tap "{}"
until text "Close the board to see your results" {}
)",
                                 match.modeTab, match.mapButtonX, match.side, match.secondsToTheEnd)));
    EXPECT_EQ(GlobalVars.mapChoosed, match.map);
    int kills = 0;
    if (const auto* roster = world().find<::match::LevelData>())
        for (const auto& record : roster->playersList)
            kills += record->fragsMade;
    EXPECT_GT(kills, 0) << "the bots fought";

    ASSERT_TRUE(play(kBackToTheMenu));
    const int goldAfter = GlobalVars.goldCurrencyCurrent;
    EXPECT_GT(goldAfter, goldBefore) << "a match pays its gold";
    EXPECT_EQ(PlayerSaveData.*match.gamesOfMode, 1);
    EXPECT_EQ(PlayerSaveData.*match.gamesOfSide, 1);
    EXPECT_EQ(PlayerSaveData.GamesPlayedHardMode, 1);
    // The day's missions watched the match.
    ASSERT_EQ(PlayerSaveData.dailyMissionsList.size(), missionsBefore.size());
    int advanced = 0;
    for (std::size_t row = 0; row < missionsBefore.size(); ++row) {
        if (PlayerSaveData.dailyMissionsList[row].y > missionsBefore[row].y) ++advanced;
    }
    EXPECT_GT(advanced, 0) << "a finished match advances the day's missions";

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
