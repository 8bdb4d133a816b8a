// The wallet holds from 0 to the largest int, whatever the file says and however much is earned or spent.
#include "blueprints/crafting/CraftingBlueprintsController.h"
#include "blueprints/skins/SkinsScrollerController.h"
#include "match/AI_DataClass.h"
#include "match/LevelData.h"
#include "match/boards/MatchSettlement.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using state::GlobalVars;
using state::Kriptirane;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

class Wallet : public support::GameTest {
protected:
    // A played game whose stored wallet is then changed by hand, as a player editing the file would.
    void storeWallet(int gold, int diamonds, int spins, int keys) {
        ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
        GlobalVars.goldCurrencyCurrent.raw() = gold;
        GlobalVars.diamondCurrencyCurrent.raw() = diamonds;
        GlobalVars.reelSpinNum.raw() = spins;
        GlobalVars.CommonKeysCurrent_Last = state::scrambledCount<Kriptirane>(keys);
        // Written as the game leaves, before a frame could show them.
        GlobalVars.SaveGameData();
        quit();
    }

    static int commonKeys() {
        return state::readScrambledCount<Kriptirane>(GlobalVars.CommonKeysCurrent_Last).value_or(-1);
    }
};

TEST_F(Wallet, CountsStoredBelowZeroLoadAsNoneAndStaySo) {
    storeWallet(kLeast, -50, -3, -7);
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 0.5"));
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent.get(), 0);
    EXPECT_EQ(GlobalVars.diamondCurrencyCurrent.get(), 0);
    EXPECT_EQ(GlobalVars.reelSpinNum.get(), 0);
    EXPECT_EQ(commonKeys(), 0);

    // A Rare craft costs 10,000 gold, which the player does not have: it neither starts nor wraps the wallet round.
    ASSERT_TRUE(play("scene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1"));
    if (auto* browser = world().find<blueprints::skins::SkinsScrollerController>())
        browser->changeSkinOf3DItem("Rare", 0);
    if (auto* panel = world().find<blueprints::crafting::CraftingBlueprintsController>())
        panel->StartFinishButtonClicked();
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent.get(), 0);
    EXPECT_TRUE(GlobalVars.craftingBlueprintName.empty());

    // What the game stores back is the mended amount.
    GlobalVars.SaveGameData();
    ASSERT_TRUE(play("wait 0.2"));
    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 0.2"));
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent.get(), 0);
    EXPECT_EQ(GlobalVars.reelSpinNum.get(), 0);
}

TEST_F(Wallet, EarningsStopAtTheLargestAmount) {
    storeWallet(2'147'483'000, kMost - 5, kMost, kMost - 1);
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 0.5"));
    ASSERT_EQ(GlobalVars.goldCurrencyCurrent.get(), 2'147'483'000);

    // A match that paid 2,000 gold.
    auto& roster = world().create("Roster").add<match::LevelData>();
    auto player = std::make_shared<match::AI_DataClass>();
    player->ai_ID = GlobalVars.playerID_thisGame;
    player->goldCoinsWon = 2000;
    roster.addAIData(player);
    EXPECT_TRUE(match::MatchSettlement::payGold(roster));
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent.get(), kMost);

    GlobalVars.addCommonKeys(10);
    EXPECT_EQ(commonKeys(), kMost);
    GlobalVars.diamondCurrencyCurrent = state::changedCount(GlobalVars.diamondCurrencyCurrent, 100);
    EXPECT_EQ(GlobalVars.diamondCurrencyCurrent.get(), kMost);
    GlobalVars.reelSpinNum = state::changedCount(GlobalVars.reelSpinNum, 1);
    EXPECT_EQ(GlobalVars.reelSpinNum.get(), kMost);
}

} // namespace
