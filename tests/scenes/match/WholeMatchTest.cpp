#include "match/LevelData.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"
#include "support/GameTest.h"

namespace scenes::match {
namespace {

using state::GlobalVars;
using state::PlayerSaveData;

// A whole deathmatch at hard on the terrorists' side, played to its end board.
constexpr std::string_view kToTheEndBoard = R"(scene MatchYardDeathMatch
wait 1
down 1 740 296
up 1
down 1 740 296
up 1
tap "Team2"
until text "Close the board to see your results" 320
)";

// From the end board through the statistics back to the main menu.
constexpr std::string_view kBackToTheMenu = R"(wait 0.5
down 1 1104 176
up 1
until text "CONTINUE" 5
tap "ContinueButton"
until scene MainMenu 10
)";

struct Line {
    std::string name;
    int kills;
    int deaths;
    bool operator==(const Line&) const = default;
};

class WholeMatch : public support::GameTest {
protected:
    std::vector<Line> scoreboard() {
        std::vector<Line> lines;
        if (const auto* roster = world().find<::match::LevelData>()) {
            for (const auto& record : roster->playersList)
                lines.push_back({record->ai_Name, record->fragsMade, record->deathTimes});
        }
        return lines;
    }
};

TEST_F(WholeMatch, IsCountedAndPaidOnceAndKeptOverARestart) {
    ASSERT_TRUE(play("wait 1"));
    const int goldBefore = GlobalVars.goldCurrencyCurrent;
    ASSERT_TRUE(play(kToTheEndBoard));
    const std::vector<Line> first = scoreboard();
    ASSERT_GT(first.size(), 1u);
    int kills = 0;
    for (const Line& line : first)
        kills += line.kills;
    EXPECT_GT(kills, 0) << "the bots fought";
    ASSERT_TRUE(play(kBackToTheMenu));
    const int goldAfter = GlobalVars.goldCurrencyCurrent;
    EXPECT_GT(goldAfter, goldBefore) << "a match pays its gold";
    const int hardGames = PlayerSaveData.GamesPlayedHardMode;
    const int asTerrorist = PlayerSaveData.GamesPlayedAsTerrorist;
    EXPECT_EQ(hardGames, 1);
    EXPECT_EQ(asTerrorist, 1);

    restart();
    ASSERT_TRUE(play("wait 1"));
    EXPECT_EQ(static_cast<int>(GlobalVars.goldCurrencyCurrent), goldAfter) << "the gold is stored";
    EXPECT_EQ(PlayerSaveData.GamesPlayedHardMode, hardGames) << "the match is stored, counted once";
    EXPECT_EQ(PlayerSaveData.GamesPlayedAsTerrorist, asTerrorist);
}

} // namespace
} // namespace scenes::match
