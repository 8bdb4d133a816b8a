// A level reached on the statistics screen after a match: the popup opens there, and the new level's prize arrives.
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/FirstLaunch.h"
#include "rewards/cases/CaseKeys.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/WholeMatchScripts.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using state::GlobalVars;

class LevelUpFlow : public support::GameTest {};

TEST_F(LevelUpFlow, ALevelReachedOnTheStatisticsScreenOpensThePopupAndGrantsTheLevelsPrize) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    // Level 2, a few points short of level 3, whose prize is a Common case and a Common key.
    const auto& steps = GlobalVars.NextLevelNeededBattlePoints;
    ASSERT_EQ(GlobalVars.NextLevelReward.at(2), "CommonCase?CommonKey");
    GlobalVars._PlayerCurrentLevel_BattlePointsSystem = 2;
    GlobalVars._PlayerCurrentBattlePoints =
        static_cast<float>(std::accumulate(steps.begin(), steps.begin() + 3, 0)) - 2;
    const std::size_t cases = rewards::CasesWithWeaponsController::Instance()->allCasesList.size();
    const int keys = rewards::cases::keysOf(state::CaseTier::Common).value();

    ASSERT_TRUE(play(fmt::format(
        "tap PLAY\nwait 1\n{}", support::matchFromThePlayPage("Deathmatch", support::kSnowYardButtonX, "Team2", 330))));
    // The match's kills earned these points.
    GlobalVars._battlePointsEarnedCurrentGame = 5;
    ASSERT_TRUE(play(R"(wait 0.5
down 1 1068 176
up 1
until text "CONTINUE" 5
wait 0.5
expect text "LEVEL UP!"
shot /tmp/seams-levelup.png)"));
    EXPECT_EQ(GlobalVars.PlayerCurrentLevel_BattlePointsSystem(), 3);
    EXPECT_EQ(rewards::CasesWithWeaponsController::Instance()->allCasesList.size(), cases + 1);
    EXPECT_EQ(rewards::cases::keysOf(state::CaseTier::Common), keys + 1);

    ASSERT_TRUE(play("tap CloseLevelUp\nwait 0.5\ntap ContinueButton\nuntil scene MainMenu 10\nwait 1\n"
                     "expect no text \"LEVEL UP!\""));
    EXPECT_EQ(rewards::CasesWithWeaponsController::Instance()->allCasesList.size(), cases + 1) << "granted once";
}

} // namespace
