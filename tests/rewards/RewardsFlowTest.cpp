// The road of the rewards from a first launch: the daily reward's case opened and its weapon kept across a restart;
// finished matches that complete a daily mission, its reward collected, and a new set of missions the next day.
#include "menus/OnlineLinks.h"
#include "menus/SideBarMenuController.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/FirstLaunch.h"
#include "rewards/cases/CaseKeys.h"
#include "rewards/missions/DailyMissionRepresenter.h"
#include "rewards/missions/DailyMissionsDataClass.h"
#include "rewards/missions/DailyMissionsNotifyInMenu.h"
#include "rewards/missions/MissionDraws.h"
#include "rewards/popups/DailyRewardPopUpController.h"
#include "rewards/popups/SocialMenuController.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/WholeMatchScripts.h"
#include "weapons/WeaponsOwnedData.h"

#include <gtest/gtest.h>

namespace {

using namespace rewards::missions;
using state::GlobalVars;
using state::PlayerSaveData;

class RewardsFlow : public support::GameTest {
protected:
    // The day's easiest mission of the seeded draw counts three finished matches.
    static constexpr int kMostMatches = 5;

    // One whole deathmatch on the small map at hard, from the main menu back to it.
    testing::AssertionResult finishAMatch() {
        // The script starts and ends at the main menu, so it can be repeated, but a caller who
        // wants the missions page has to open it again afterwards.
        return play(fmt::format("tap PLAY\nwait 1\n{}{}wait 1\n",
                                support::matchFromThePlayPage("Deathmatch", support::kSnowYardButtonX, "Team2", 330),
                                support::kEndBoardToTheMainMenu));
    }

    // Gives the first row that is done and not yet collected, or -1 when there is none. It reads
    // the catalogue through its instance, so the main menu has to be loaded.
    int doneRow() const {
        const Catalogue& catalogue = DailyMissionsDataClass::instance()->DailyMissionsList;
        const auto& entries = PlayerSaveData.dailyMissionsList;
        for (std::size_t row = 0; row < entries.size(); ++row)
            if (isCompletedAndNotCollected(entries[row], catalogue)) return static_cast<int>(row);
        return -1;
    }

    // The mark on the daily missions' side-bar button, as the player sees it; the blueprints' button has one too.
    bool missionsMarkShown() {
        const auto onMissionsButton = [](const ui::Text* text) {
            if (text->plainText() != "!") return false;
            // The "!" text does not tell whose mark it is. The walk goes from the text's own
            // object up through its parents until one carries the missions' notify component; a
            // mark that reaches the root without one belongs to another button.
            for (const scene::Object* at = &text->object(); at; at = at->parent())
                if (at->get<DailyMissionsNotifyInMenu>()) return true;
            return false;
        };
        return std::ranges::any_of(world().system<ui::UiSystem>().visibleTexts(), onMissionsButton);
    }
};

TEST_F(RewardsFlow, FromAFirstLaunchTheDailyCaseIsOpenedKeptAndAMissionPaysUntilTheNextDay) {
    // The case and its key come from the daily reward alone. Opening it uses it up, which the
    // closing line about no available cases confirms.
    ASSERT_TRUE(play(R"(until scene SplashScreenMenu 3
until text "Deutsch" 7
tap EN
until scene MainMenu 2
wait 1
expect text "New Daily Reward!"
tap Collect
wait 1
expect text "1 Common Case with Key Collected!"
wait 2
tap "GO TO CASES"
wait 1
tap "Common Case"
wait 1
expect text "Weapons that might be in the case:"
tap "USE 1 KEY"
wait 3.4
expect text "Weapon Unlocked!"
wait 2
tap Continue
wait 1
expect text "NO CASES AVAILABLE")"));
    ASSERT_FALSE(GlobalVars.allWeaponsOwnedURL.empty());
    // The URL is copied, not referenced, because it has to be compared with the state loaded after
    // the restart.
    const std::string won = GlobalVars.allWeaponsOwnedURL.front();

    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 1"));
    EXPECT_EQ(GlobalVars.allWeaponsOwnedURL.front(), won) << "the weapon won is the player's after a restart";
    const auto& owned = weapons::WeaponsOwnedData::Instance()->weaponsOwnedList;
    EXPECT_TRUE(std::ranges::any_of(owned, [&](const auto& weapon) { return weapon.weaponURL == won; }));
    EXPECT_EQ(state::GlobalVars.gameLaunched24hRefreshedTimes, 1) << "no second daily reward the same day";

    ASSERT_TRUE(play("tap \"Daily Missions\"\nwait 1"));
    ASSERT_EQ(PlayerSaveData.dailyMissionsList.size(), 3u);
    // This copy holds the first day's set before any progress. It is compared with the next day's
    // set at the end of the test.
    const std::vector<state::DailyMissionEntry> drawn = PlayerSaveData.dailyMissionsList;
    int matches = 0;
    // A finished match leaves the game at the main menu, so the missions page is opened again in
    // each turn. The loop therefore ends with that page in view, ready for the tap on the reward,
    // and the limit stops it if no mission ever completes.
    while (doneRow() < 0 && matches < kMostMatches) {
        ASSERT_TRUE(finishAMatch());
        ++matches;
        ASSERT_TRUE(play("tap \"Daily Missions\"\nwait 1"));
    }
    const int row = doneRow();
    ASSERT_GE(row, 0) << "no mission was done after " << matches << " matches";
    const DailyMissionBaseClass& mission =
        DailyMissionsDataClass::instance()->DailyMissionsList[static_cast<std::size_t>(
            PlayerSaveData.dailyMissionsList[static_cast<std::size_t>(row)].x)];
    // The loop stops at the first completed mission, so its goal has to equal the number of
    // matches played. If a match counted twice, a goal of three would be reached after two.
    EXPECT_EQ(mission.valueToCompleteMission, matches) << "each finished match counts once";

    // Both balances are read after the last match, so gold earned by playing does not mix with the
    // mission's reward.
    const int gold = GlobalVars.goldCurrencyCurrent, diamonds = GlobalVars.diamondCurrencyCurrent;
    ASSERT_TRUE(play("expect text \"COLLECT\"\ntap CollectReward\nwait 2"));
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, gold + mission.goldRewardNum);
    EXPECT_EQ(GlobalVars.diamondCurrencyCurrent, diamonds + mission.diamondsRewardNum);
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[static_cast<std::size_t>(row)].z, 1);
    // A second collection of the same row, as a late press or a stale popup would ask, pays nothing.
    DailyMissionRepresenter& shown = *world().findAll<DailyMissionRepresenter>()[static_cast<std::size_t>(row)];
    shown.collectRewardChoosedFromPopUp();
    shown.boostRewardChoosedFromPopUp();
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, gold + mission.goldRewardNum);

    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 1\ntap \"Daily Missions\"\nwait 1"));
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[static_cast<std::size_t>(row)].z, 1) << "collected stays collected";
    // A full day added to the present time passes the end of the period whatever hour it began.
    // The page is open at that moment, so the set has to change without a new launch.
    ASSERT_TRUE(play("clock +86400\nwait 1"));
    const Catalogue& catalogue = DailyMissionsDataClass::instance()->DailyMissionsList;
    ASSERT_EQ(PlayerSaveData.dailyMissionsList.size(), 3u);
    for (const state::DailyMissionEntry& entry : PlayerSaveData.dailyMissionsList) {
        EXPECT_EQ(entry.y, 0) << "a new day's missions start from nothing";
        EXPECT_EQ(entry.z, 0);
        EXPECT_TRUE(isSoundEntry(entry, catalogue));
    }
    // The copy was taken with no progress, and the new entries have none either, so a difference
    // has to come from the missions drawn.
    EXPECT_NE(PlayerSaveData.dailyMissionsList, drawn);
    // The count covers the new set of three; a running total over both days would be 6.
    EXPECT_EQ(PlayerSaveData.dailyMissionsGeneratedNum, 3);
}

TEST_F(RewardsFlow, TheDailyRewardGivesOnceAndHidesThePageOnlyForARevealThatBringsItBack) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    auto& cases = *rewards::CasesWithWeaponsController::Instance();
    const std::size_t owned = cases.allCasesList.size();
    // The first of the side bar's pages is the one the reward popup would hide.
    scene::Object& home = *world().find<menus::SideBarMenuController>()->menuObjects[0];
    ASSERT_TRUE(home.isActive());

    // A popup whose reveal is missing gives the reward and leaves the page in view, as nothing would bring it back.
    auto& bare = world().create("BareDailyReward").add<rewards::popups::DailyRewardPopUpController>();
    // The component is added to an empty object, so none of its links to a reveal are set. Two
    // calls in a row stand for two presses, and the list may grow by one case, of the Epic tier
    // for the argument 2.
    bare.giveDailyReward(2);
    bare.giveDailyReward(2);
    EXPECT_TRUE(home.isActive());
    ASSERT_EQ(cases.allCasesList.size(), owned + 1) << "two presses, one case";
    EXPECT_EQ(cases.allCasesList.front().tierOfCase, state::CaseTier::Epic);
}

TEST_F(RewardsFlow, TheSocialPrizeIsOfferedOnlyWithLinksAndGivesOneKeyOnceEveryLinkWasVisited) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    // No links are set up at this point, so the cases page must not offer the social prize.
    ASSERT_TRUE(play("tap CASES\nwait 1\nexpect no text \"Social Media\""));

    restart();
    // The links are replaced while StartScene is up, before the main menu and its cases page load.
    ASSERT_TRUE(play("until scene StartScene 2"));
    menus::OnlineLinks links;
    // The third link has no address. It is not shown, and it does not hold back the prize, which
    // is given after the other two are visited.
    links.social = {{"Forum", "https://example.org/forum"}, {"Videos", "https://example.org/videos"}, {"Chat", ""}};
    menus::OnlineLinks::replace(links);
    ASSERT_TRUE(play(
        "until scene MainMenu 12\nwait 1\ntap CASES\nwait 1\nexpect text \"Social Media\"\nexpect no text \"Chat\""));
    const int keys = rewards::cases::keysOf(state::CaseTier::Common).value();
    // Losing and regaining focus stands for the player leaving for the link and coming back. One
    // visit out of two is not enough for the prize to be collected.
    ASSERT_TRUE(play("tap Forum\nfocus lost\nfocus gained\nwait 0.2\nexpect no text \"COLLECT\""));
    ASSERT_TRUE(play("tap Videos\nfocus lost\nfocus gained\nwait 0.2\ntap CollectKey\nwait 1.5"));
    EXPECT_EQ(rewards::cases::keysOf(state::CaseTier::Common), keys + 1);
    EXPECT_TRUE(GlobalVars.isAllSocialPrizeCollected);
    ASSERT_TRUE(play("tap Close\nwait 0.5"));
    const auto panels = world().findAll<rewards::popups::SocialMenuController>();
    ASSERT_EQ(panels.size(), 1u);
    // The prize is asked for directly, past the button. The key count must stay the same, so the
    // guard has to sit in the method and not just in what the panel shows.
    panels.front()->getPrizeForSocialLike();
    EXPECT_EQ(rewards::cases::keysOf(state::CaseTier::Common), keys + 1) << "once per player";
}

TEST_F(RewardsFlow, AMissionBoostApprovedByTheAdNetworkPaysTheRaisedRewardAndClosesThePopup) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    // The page is opened and left again before the entry is changed, so that opening it a second
    // time shows the row as done.
    ASSERT_TRUE(play("tap \"Daily Missions\"\nwait 1\ntap CASES\nwait 1"));
    const Catalogue& catalogue = DailyMissionsDataClass::instance()->DailyMissionsList;
    state::DailyMissionEntry& entry = PlayerSaveData.dailyMissionsList.at(0);
    const DailyMissionBaseClass& mission = catalogue[static_cast<std::size_t>(entry.x)];
    entry.y = static_cast<float>(mission.valueToCompleteMission);

    const int gold = GlobalVars.goldCurrencyCurrent;
    // An ad has to be ready before the reward is tapped, for the boost to be offered. The popup
    // closes after the approval and not at the tap on WATCH.
    ASSERT_TRUE(play(R"(ads ready
tap "Daily Missions"
wait 1
tap CollectReward
wait 1
expect text "Boost on gold"
tap WATCH
ads approve
wait 1
expect no text "Boost on gold")"));
    // The reward grows by 30 percent with the fraction dropped, so 100 gold would pay 130.
    EXPECT_EQ(GlobalVars.goldCurrencyCurrent, gold + DailyMissionRepresenter::boosted(mission.goldRewardNum, 30));
    EXPECT_EQ(entry.z, 1);
}

TEST_F(RewardsFlow, AMissionLeftUncollectedMarksTheMissionsButtonAtTheNextLaunchUntilThePageIsSeen) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    // Visiting the page and leaving it clears the mark of the new set. Without this the mark seen
    // after the restart could come from the new set instead of the waiting reward.
    ASSERT_TRUE(play("tap \"Daily Missions\"\nwait 1\ntap PLAY\nwait 1"));
    ASSERT_FALSE(missionsMarkShown()) << "the new set has been seen";
    // The player's save holds a mission done and not collected, as a match that completed it leaves it.
    const Catalogue& catalogue = DailyMissionsDataClass::instance()->DailyMissionsList;
    state::DailyMissionEntry& entry = PlayerSaveData.dailyMissionsList.at(1);
    entry.y = static_cast<float>(catalogue[static_cast<std::size_t>(entry.x)].valueToCompleteMission);
    // The change was made in memory, so it has to be saved before the restart or it would be lost.
    GlobalVars.SaveGameData();

    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 1"));
    EXPECT_TRUE(missionsMarkShown()) << "a reward waits on the missions page";
    // The reward is seen but not collected. The mark goes all the same, because it depends on the
    // page having been seen and not on the reward being taken.
    ASSERT_TRUE(play("tap \"Daily Missions\"\nwait 1\nexpect text COLLECT\ntap PLAY\nwait 1"));
    EXPECT_FALSE(missionsMarkShown()) << "the page has been seen";
}

} // namespace
