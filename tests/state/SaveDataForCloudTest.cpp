/*
 * Carries a player's progress through a cloud payload and back, inside a running game. A payload
 * is a list of key and text pairs, either one JSON record with its save count or a flat form with
 * a pair for a setting. Loading has to take a whole copy or none of it, and must not pass restored
 * totals off as things that just happened in play. The tests launch the game first, since the
 * cases controller and the shared state are used directly.
 */
#include "state/SaveDataForCloud.h"
#include "rewards/CasesWithWeaponsController.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"
#include "support/GameTest.h"

namespace state {
namespace {

class SaveDataForCloudTest : public support::GameTest {
protected:
    // A failed ASSERT in a helper ends the helper, not the test that called it. Warnings from
    // starting up are taken out of the log here, so that they do not mix with what a test causes.
    void launch() {
        ASSERT_TRUE(play("frames 2"));
        std::ignore = log.takeWarnings();
    }
};

TEST_F(SaveDataForCloudTest, ACopyRestoresTheProgressOnAFreshGameAndSavesOnce) {
    launch();
    PlayerSaveData.TerroristsKilled = 12;
    PlayerSaveData.DeathsAsTerrorist = 3;
    PlayerSaveData.MP_FFAKilled_SetFromCloud(4);
    GlobalVars.updateAllBattlePointsAndCheckLvlUp(500);
    GlobalVars.addRareKeys(6);
    GlobalVars.socialMenuUsedButtonsArr = {"Facebook", "Discord"};
    GlobalVars.isCountryRewardGivven = true;
    rewards::CasesWithWeaponsController::Instance()->generateNewCaseWithWeapons(CaseTier::Epic, 2);
    GlobalVars.addStickers({1});
    const CloudSavePayload payload = SaveDataForCloud::generateSaveDataForCloud();
    ASSERT_EQ(payload.size(), 3u);
    EXPECT_EQ(payload[0].first, "jsonSaveData");

    // With the folder emptied before the restart, nothing on disk can supply the progress, so what
    // is found below came from the payload.
    std::filesystem::remove_all(folder.path());
    restart();
    launch();
    int raised = 0;
    core::Tracked listener;
    PlayerSaveData.DiedAsTerrorist.subscribe(&listener, [&] { ++raised; });
    // The two events add different amounts, so one number tells them apart: 1 means one death
    // event and no kill event, although kills are restored too.
    PlayerSaveData.TerroristHasBeenKilled.subscribe(&listener, [&] { raised += 100; });
    const int saves = GlobalVars.savesMade;
    ASSERT_TRUE(SaveDataForCloud::loadSaveDataFromCloud(payload));

    EXPECT_EQ(raised, 1);
    // The restored 500 points count towards the total but not as earned in the current game.
    EXPECT_FLOAT_EQ(GlobalVars.battlePointsEarnedCurrentGame(), 0);
    EXPECT_EQ(PlayerSaveData.TerroristsKilled, 12);
    EXPECT_EQ(PlayerSaveData.MP_FFAKilled, 4);
    EXPECT_FLOAT_EQ(GlobalVars.PlayerCurrentBattlePoints(), 500);
    // The 6 keys added came on top of the 1 already there. The sticker count of 2 below is made up
    // the same way, from 1 and 1.
    EXPECT_EQ(readScrambledCount<Kriptirane>(GlobalVars.RareKeysCurrent_Last), 7);
    EXPECT_THAT(GlobalVars.socialMenuUsedButtonsArr, testing::ElementsAre("Facebook", "Discord"));
    EXPECT_TRUE(GlobalVars.isCountryRewardGivven);
    EXPECT_EQ(rewards::CasesWithWeaponsController::Instance()->allCasesList.size(), 2u);
    EXPECT_EQ(readScrambledCount<Kriptirane>(GlobalVars.stickersOwnedList.at(1)), 2);
    // The count continues from the copy's own number, and the one extra is the single save made by
    // the load.
    EXPECT_EQ(GlobalVars.savesMade, std::stoi(payload[1].second) + 1);
    EXPECT_NE(GlobalVars.savesMade, saves);
}

// A copy that does not read whole changes nothing at all.
TEST_F(SaveDataForCloudTest, ADamagedCopyIsRefusedWhole) {
    launch();
    PlayerSaveData.TerroristsKilled = 5;
    // Each of the four counts fits in an int, but together they ask for 8 billion cases.
    const std::string tooManyCases = scrambledCount<Kriptirane>(2'000'000'000);
    // Among the copies are a number given as a word, a record without its save count, JSON that
    // breaks off, and a flat value in exponent form.
    const CloudSavePayload damaged[] = {
        {{"jsonSaveData", R"({"TerroristsKilled": 1, "GameLaunchedNum": "many"})"}, {"savesMade", "3"}},
        {{"jsonSaveData", R"({"TerroristsKilled": 1})"}},
        {{"jsonSaveData", "[1, 2"}, {"savesMade", "3"}},
        {{"jsonSaveData", R"({"TerroristsKilled": 1, "PlayerCurrentBattlePoints": "zz"})"}, {"savesMade", "3"}},
        {{"jsonSaveData", fmt::format(R"({{"TerroristsKilled": 1, "commonCasesNum": "{0}", "rareCasesNum": "{0}",
              "epicCasesNum": "{0}", "specialCasesNum": "{0}"}})",
                                      tooManyCases)},
         {"savesMade", "3"}},
        {{"GameLaunchedNum", "1e9"}, {"savesMade", "2"}},
    };
    for (const CloudSavePayload& payload : damaged) {
        EXPECT_FALSE(SaveDataForCloud::loadSaveDataFromCloud(payload)) << payload.front().second;
        std::ignore = log.takeErrors();
    }
    // Four of the copies hold a good TerroristsKilled of 1 beside the damage. The 5 survives only
    // if nothing is applied until everything has been read.
    EXPECT_EQ(PlayerSaveData.TerroristsKilled, 5);
    EXPECT_TRUE(rewards::CasesWithWeaponsController::Instance()->allCasesList.empty());
}

TEST_F(SaveDataForCloudTest, TheFlatFormTakesTheRatingInAnyCase) {
    launch();
    // Without a jsonSaveData pair the settings are read one by one. No savesMade is needed here,
    // though the JSON form is refused without it.
    ASSERT_TRUE(
        SaveDataForCloud::loadSaveDataFromCloud({{"isGameRatedWithRateBox", "TRUE"}, {"GameLaunchedNum", "8"}}));
    EXPECT_TRUE(GlobalVars.isGameRatedWithRateBox);
    EXPECT_EQ(GlobalVars.GameLaunchedNum, 8);
    // The ID has exactly the length asked for, and a negative length gives an empty text.
    EXPECT_EQ(PlayfabCreateCustomID::generateCustomID(12).size(), 12u);
    EXPECT_EQ(PlayfabCreateCustomID::generateCustomID(-1), "");
}

// The second record carries the country reward both ways, unlike the refund of the main record.
TEST_F(SaveDataForCloudTest, TheSecondRecordSetsTheCountryRewardEitherWay) {
    launch();
    GlobalVars.isCountryRewardGivven = true;
    EXPECT_FALSE(SaveDataForCloud::convertJsonTOGameData_2("{"));
    std::ignore = log.takeErrors();
    // The broken record failed before it could touch the flag.
    EXPECT_TRUE(GlobalVars.isCountryRewardGivven);
    EXPECT_TRUE(SaveDataForCloud::convertJsonTOGameData_2(R"({"isCountryRewardGivven": false})"));
    EXPECT_FALSE(GlobalVars.isCountryRewardGivven);

    GlobalVars.isRefundGivven = true;
    EXPECT_TRUE(SaveDataForCloud::convertJsonTOGameData(R"({"isRefundGivven": false, "TerroristsKilled": 2})"));
    // A false in the record cannot take back a refund already given. The kills from the same
    // record do arrive, so the record was read and not skipped.
    EXPECT_TRUE(GlobalVars.isRefundGivven);
    EXPECT_EQ(PlayerSaveData.TerroristsKilled, 2);
}

} // namespace
} // namespace state
