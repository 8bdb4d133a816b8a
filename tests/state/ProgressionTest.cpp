/*
 * Drives the shared GlobalVars through battle points, level-ups, keys and checked assignments, and
 * reads the results back from the same object. Because that state is global, the fixture resets
 * the process state before and after a test, and it provides a random source with a fixed seed.
 * Key and gold counters are held as scrambled text, so the tests unscramble them before comparing.
 * Within a test the steps build on one another, so their order matters.
 */
#include "platform/core/ProcessState.h"
#include "platform/core/Provided.h"
#include "platform/core/Random.h"
#include "state/GlobalVars.h"

#include <gtest/gtest.h>

namespace state {
namespace {

class ProgressionTest : public testing::Test {
protected:
    ProgressionTest() { core::resetProcessState(); }
    ~ProgressionTest() override { core::resetProcessState(); }

    core::Random random{11};
    core::Provided<core::Random> providedRandom{random};
};

TEST_F(ProgressionTest, AKillEarnsBattlePointsByDifficultyLevelAndStickers) {
    GlobalVars.isSinglePlayer = true;
    GlobalVars.difficultyChoosed = 2;
    EXPECT_FLOAT_EQ(GlobalVars.calculateBattlePoints(2, 3, 0), 4.5209599f);
    // Ten stickers add ten percent: 4.5209599 times 1.1 is 4.9730558.
    EXPECT_FLOAT_EQ(GlobalVars.calculateBattlePoints(2, 3, 10), 4.9730558f);
    EXPECT_FLOAT_EQ(GlobalVars.calculateBattlePoints(2, 0, 0), 0.8f);
    GlobalVars.trippleSinglePlayerExperience = true;
    // The flag triples the result for the same arguments: 3 times 4.52096 is 13.56288.
    EXPECT_FLOAT_EQ(GlobalVars.calculateBattlePoints(2, 3, 0), 13.56288f);
    // Difficulties 0 and 4 earn nothing, even with 50 stickers and the tripling still switched on.
    for (const int difficulty : {0, 4}) {
        GlobalVars.difficultyChoosed = difficulty;
        EXPECT_EQ(GlobalVars.calculateBattlePoints(2, 3, 50), 0);
    }
    GlobalVars.isSinglePlayer = false;
    // Outside single player a kill is worth a flat 1. The tripling flag and difficulty 4, both
    // left from the steps above, no longer count.
    EXPECT_FLOAT_EQ(GlobalVars.calculateBattlePoints(0, 3, 0), 1);
}

TEST_F(ProgressionTest, LevelsRiseOneAtATimeOnlyPastTheirThreshold) {
    int levelUps = 0;
    core::Tracked listener;
    GlobalVars.PlayerLeveledUpEvent.subscribe(&listener, [&] { ++levelUps; });
    GlobalVars.updateAllBattlePointsAndCheckLvlUp(50);
    EXPECT_EQ(GlobalVars.PlayerCurrentLevel_BattlePointsSystem(), 1);
    // The total is now 1050, enough for two levels, yet one call raises the level by one step. The
    // next call adds no points and still takes the second step, which gives the two events counted
    // below.
    GlobalVars.updateAllBattlePointsAndCheckLvlUp(1000);
    EXPECT_EQ(GlobalVars.PlayerCurrentLevel_BattlePointsSystem(), 2);
    GlobalVars.updateAllBattlePointsAndCheckLvlUp(0);
    EXPECT_EQ(GlobalVars.PlayerCurrentLevel_BattlePointsSystem(), 3);
    EXPECT_EQ(levelUps, 2);
    GlobalVars.updateAllBattlePointsAndCheckLvlUp(3e9f);
    // Three billion points do not pile up: the total stops at allBPSummed.
    EXPECT_EQ(GlobalVars.PlayerCurrentBattlePoints(), static_cast<float>(GlobalVars.allBPSummed));
}

TEST_F(ProgressionTest, KeysNeverGoBelowZeroNorPastTheLargestCount) {
    GlobalVars.removeRareKeys(5);
    EXPECT_EQ(readScrambledCount<Kriptirane>(GlobalVars.RareKeysCurrent_Last), 0);
    GlobalVars.addRareKeys(3);
    // A negative amount counts by its size, so removing -2 from 3 keys leaves 1. The check for -1
    // below likewise asks for one key.
    GlobalVars.removeRareKeys(-2);
    EXPECT_EQ(readScrambledCount<Kriptirane>(GlobalVars.RareKeysCurrent_Last), 1);
    EXPECT_TRUE(GlobalVars.checkIfEnoughRareKeys(-1));
    EXPECT_FALSE(GlobalVars.checkIfEnoughRareKeys(2));
    // The count must stop at the largest int instead of wrapping round to a negative number.
    GlobalVars.addCommonKeys(std::numeric_limits<int>::max());
    EXPECT_EQ(readScrambledCount<Kriptirane>(GlobalVars.CommonKeysCurrent_Last), std::numeric_limits<int>::max());
    // A counter that cannot be read is neither overwritten nor taken for zero: adding a key leaves
    // the text as it was, and even a request for 0 keys is refused.
    GlobalVars.EpicKeysCurrent_Last = "damaged";
    GlobalVars.addEpicKeys(1);
    EXPECT_EQ(GlobalVars.EpicKeysCurrent_Last, "damaged");
    EXPECT_FALSE(GlobalVars.checkIfEnoughEpicKeys(0));
    // The smallest int has no positive counterpart in an int, so its size cannot be had by plain
    // negation. The count must still end at 0.
    GlobalVars.removeSpecialKeys(std::numeric_limits<int>::min());
    EXPECT_EQ(readScrambledCount<Kriptirane>(GlobalVars.SpecialKeysCurrent_Last), 0);
}

TEST_F(ProgressionTest, TheSettersKeepTheirPromises) {
    GlobalVars.playerName = "PlayerName";
    EXPECT_TRUE(GlobalVars.playerName.get().starts_with("Player"));
    // The exact text "PlayerName" is not kept: the setter stores another name that still begins
    // with "Player".
    EXPECT_NE(GlobalVars.playerName.get(), "PlayerName");
    GlobalVars.PlayerCurrentExperience = 900000;
    // Experience is capped on assignment, so 900000 becomes 815000.
    EXPECT_EQ(GlobalVars.PlayerCurrentExperience, 815000);
    GlobalVars.goldCurrencyCurrent = 10;
    // The _Last field does not take the amount just assigned: after writing 10 it still reads
    // 30000.
    EXPECT_EQ(KriptiraneEasy::dekriptirai(GlobalVars.goldCurrencyCurrent_Last), "30000");
    int raised = 0;
    core::Tracked listener;
    GlobalVars.PistolWeaponHasBeenTaken.subscribe(&listener, [&] { ++raised; });
    GlobalVars.pistolWeaponTookWithSkin = "Glock_Rare_1";
    GlobalVars.pistolWeaponTookWithSkin = "Glock_Rare_1";
    // Assigning the same skin again raises the event again, so listeners cannot take it as a sign
    // that the skin changed.
    EXPECT_EQ(raised, 2);
    GlobalVars.isPlayerFreezed = true;
    GlobalVars.isZoomButtonHolded = true;
    GlobalVars.resetGameVarsChangeTeamOnly();
    // This reset is partial: it clears the held zoom button but leaves the player frozen.
    EXPECT_TRUE(GlobalVars.isPlayerFreezed);
    EXPECT_FALSE(GlobalVars.isZoomButtonHolded);
}

} // namespace
} // namespace state
