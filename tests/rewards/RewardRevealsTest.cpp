// The reveals and grants that no flow of the game reaches yet: the reveals of keys, cases and offers, and the ad's
// boost of a mission's reward.
#include "rewards/FirstLaunch.h"
#include "rewards/missions/DailyMissionRepresenter.h"
#include "rewards/missions/MissionCollectBoostPopUpController.h"
#include "rewards/popups/WinEffectMenuController.h"
#include "rewards/popups/WinItemMenuController.h"
#include "scenes/popups/RewardPopups.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using rewards::popups::WinEffectMenuController;
using rewards::popups::WinItemMenuController;
using state::CaseTier;
using state::GlobalVars;

class Reveals : public support::GameTest {
protected:
    // Each call makes a new effect, since an effect removes itself once its popup is closed. The
    // reference is therefore good for one reveal and must not be used after that.
    WinEffectMenuController& effect() {
        return *world().instantiate<WinEffectMenuController>(scenes::popups::kWinEffect);
    }

    // The model the item popup shows, by name, or empty.
    std::string shownModel() {
        const WinItemMenuController* item = world().find<WinItemMenuController>();
        // With no item popup open the name is empty. The model fields are tested for null before
        // use, and the first active one in the list gives the answer.
        if (!item) return {};
        for (const auto* model :
             {&item->Key_1, &item->Case_1, &item->CaseAndKey_1, &item->Keys_6, &item->CasesAndKeys_6})
            if (*model && (*model)->isActiveSelf()) return (*model)->name();
        return {};
    }
};

TEST_F(Reveals, EachRewardShowsItsModelTitleAndTierColours) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    struct Case {
        std::function<void(WinEffectMenuController&)> reveal;
        std::string_view model, title;
    };
    // The amount picks the model: 1 shows the single one and 6 the group. The title comes from the
    // tier and the kind of reward, not from the text passed in, so "1 Key Collected!" still gives
    // "Common Key".
    const std::vector<Case> cases{
        {[](auto& e) { e.wonKey(CaseTier::Common, 1, "1 Key Collected!"); }, "Key_1", "Common Key"},
        {[](auto& e) { e.wonKey(CaseTier::Epic, 6, "6 Keys Collected!"); }, "Keys_6", "Epic Key"},
        {[](auto& e) { e.wonCaseWithKey(CaseTier::Rare, 1, "1 Rare Case with Key Collected!"); }, "CaseAndKey_1",
         "Rare Case"},
        {[](auto& e) { e.wonCaseWithKey(CaseTier::Special, 6, "6 Cases with Keys Collected!"); }, "CasesAndKeys_6",
         "Special Case"},
        {[](auto& e) { e.wonCase(CaseTier::Common, 1, "1 Case Collected!"); }, "Case_1", "Common Case"}};
    for (const Case& reward : cases) {
        WinEffectMenuController& shown = effect();
        reward.reveal(shown);
        ASSERT_TRUE(play("frames 2"));
        EXPECT_EQ(shownModel(), reward.model);
        WinItemMenuController* item = world().find<WinItemMenuController>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->wonText->text(), reward.title);
        // The popup has to be closed in each round. The effect ends after that, and the next
        // round's search must not find the previous popup.
        item->closeButtonClicked();
        ASSERT_TRUE(play("wait 3"));
        EXPECT_EQ(world().find<WinEffectMenuController>(), nullptr) << "the effect ends itself";
    }

    // A weapon of the Base tier keeps the rays as they are and shows no second popup.
    WinEffectMenuController& plain = effect();
    // The colour is read before the reveal, because the effect is compared with its own earlier
    // state.
    const core::Color light = plain.effectLine_Light->color();
    plain.wonWeapon(state::WeaponTier::Base, "Weapon Unlocked!");
    ASSERT_TRUE(play("frames 2"));
    EXPECT_EQ(plain.effectLine_Light->color(), light);
    EXPECT_EQ(world().find<WinItemMenuController>(), nullptr);
}

TEST_F(Reveals, TheAdsBoostRaisesGoldAndExperienceByItsShareAndDiamondsNot) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    ASSERT_TRUE(play("tap \"Daily Missions\"\nwait 1"));
    // The rows are looked up after the missions page has been opened, and one of them is needed
    // because the boost popup pays through it.
    auto rows = world().findAll<rewards::missions::DailyMissionRepresenter>();
    ASSERT_FALSE(rows.empty());
    rewards::missions::DailyMissionRepresenter& row = *rows.front();
    // This is a reference into the save data, so the progress written here is what the row reads,
    // and the collected mark checked at the end appears in the same entry.
    auto& entry = state::PlayerSaveData.dailyMissionsList[static_cast<std::size_t>(row.dailyMissionNumInPlayerSave)];
    entry.y = 20; // At or past every goal of the catalogue: the row shows the mission done.
    // Writing to the entry does not redraw the row, so it is told to represent its mission again.
    row.representMission(row.dailyMissionNumInPlayerSave, *row.dailyMissionsControllerInst);

    auto* popup =
        world().instantiate<rewards::missions::MissionCollectBoostPopUpController>(scenes::popups::kBoostMissionPopUp);
    ASSERT_NE(popup, nullptr);
    // A boost of 30 percent drops the fraction: 999 * 1.3 = 1298.7 shows as 1,298 and 55 * 1.3 =
    // 71.5 as 71. The 5 diamonds stay as they are.
    popup->StartMe(999, 55, 5, 30, row);
    EXPECT_EQ(popup->goldBoostedTxt->text(), "1,298");
    EXPECT_EQ(popup->xpBoostedTxt->text(), "71");
    EXPECT_EQ(popup->diamondsBoostedTxt->text(), "5");

    const int gold = GlobalVars.goldCurrencyCurrent, diamonds = GlobalVars.diamondCurrencyCurrent;
    // The payment is worked out from the row's own reward. The 999 given to StartMe is just what
    // the popup displays, so it must not turn up in the player's gold.
    const int expectedGold = rewards::missions::DailyMissionRepresenter::boosted(row.goldRewardInt, 30);
    popup->rewardedAdApproved();
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, gold + expectedGold);
    EXPECT_EQ(GlobalVars.diamondCurrencyCurrent, diamonds + row.diamondsRewardInt);
    EXPECT_EQ(entry.z, 1);
}

} // namespace
