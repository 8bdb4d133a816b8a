/*
 * Checks the records of match participants and the kill feed. Money events change a record's
 * balance within 0 and 32000 and may add gold under a named reason. A new bot record takes a name
 * from the nickname table and joins the roster in the world. The feed lists the newest kills first
 * and drops them by count and by age, and its markup keeps player names from being read as tags.
 */
#include "match/AI_DataClass.h"
#include "match/FragsGUI.h"
#include "match/KillFeedNameMarkup.h"
#include "match/LevelData.h"
#include "match/NicknamesDataBase.h"
#include "platform/text/Markup.h"
#include "state/GlobalVars.h"
#include "support/WorldTest.h"

#include <set>

namespace match {
namespace {

using state::GlobalVars;

class ParticipantsTest : public support::WorldTest {
protected:
    ParticipantsTest() { GlobalVars.isSinglePlayer = true; }
    ~ParticipantsTest() override { GlobalVars.reset(); }
};

TEST_F(ParticipantsTest, MoneyStaysWithinItsBoundsAndGoldGoesUnderItsReason) {
    struct Case {
        int money;
        InGame_MoneyTypes event;
        int expected;
        std::string_view goldKey;
        int gold;
    };
    // A kill at 31900 stops at the cap of 32000, and a friendly kill at 200 stops at 0. A headshot
    // adds 500 to 800, a won round 2100. A balance of 40000 ends at the cap, and the unknown event
    // 42 changes nothing.
    for (const Case& c : {Case{31900, InGame_MoneyTypes::Kill, 32000, "Kill", 233},
                          Case{200, InGame_MoneyTypes::FriendlyKill, 0, "", 0},
                          Case{800, InGame_MoneyTypes::HeadshotKill, 1300, "HeadshotKill", 321},
                          Case{800, InGame_MoneyTypes::RoundWon, 2900, "Round", 466},
                          Case{40000, InGame_MoneyTypes::BombPlanted, 32000, "", 0},
                          Case{800, static_cast<InGame_MoneyTypes>(42), 800, "", 0}}) {
        AI_DataClass record;
        record.setCurrentMoney(c.money);
        record.addMoney(c.event);
        EXPECT_EQ(record.currentMoney(), c.expected) << c.money;
        EXPECT_EQ(record.goldCoinsWon, c.gold);
        // An empty key marks an event that pays no gold, so there is no reason to look up.
        if (!c.goldKey.empty()) {
            EXPECT_EQ(record.getGoldAfterWhatInDict(c.goldKey), c.gold);
        }
    }
}

TEST_F(ParticipantsTest, ALosingStreakPaysMoreUntilItsFifthRoundAndAWinResetsIt) {
    AI_DataClass record;
    std::vector<int> paid;
    for (int round = 0; round < 7; ++round) {
        // Emptied before each loss, so the balance afterwards is exactly what that loss paid.
        record.setCurrentMoney(0);
        record.addMoney(InGame_MoneyTypes::RoundLost);
        paid.push_back(record.currentMoney());
    }
    // The first loss pays 1700 and each further one 500 more, up to 4200 at the sixth; the seventh
    // pays the same.
    EXPECT_EQ(paid, (std::vector{1700, 2200, 2700, 3200, 3700, 4200, 4200}));
    record.addMoney(InGame_MoneyTypes::RoundWon);
    record.setCurrentMoney(0);
    record.addMoney(InGame_MoneyTypes::RoundLost);
    EXPECT_EQ(record.currentMoney(), 1700);
}

TEST_F(ParticipantsTest, AFreshRecordAndTheScoreboardOrder) {
    const AI_DataClass fresh;
    EXPECT_EQ(fresh.currentMoney(), 800);
    EXPECT_EQ(fresh.maxMoney, 32000);
    EXPECT_EQ(fresh.currentWeaponName, "Glock");
    EXPECT_EQ(fresh.goldCoinsWonAfter.size(), 8u);

    std::vector<AI_DataClass> rows(3);
    rows[0].fragsMade = 3, rows[0].deathTimes = 2;
    rows[1].fragsMade = 5, rows[1].deathTimes = 9;
    rows[2].fragsMade = 3, rows[2].deathTimes = 1;
    // A negative CompareTo() puts a record first: more frags win, and equal frags go to fewer
    // deaths. So 5 frags lead despite 9 deaths, then 3 with 1 death, then 3 with 2.
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    EXPECT_EQ(rows[0].fragsMade, 5);
    EXPECT_EQ(rows[1].deathTimes, 1);
    EXPECT_EQ(rows[2].deathTimes, 2);
}

TEST_F(ParticipantsTest, ANewBotGetsANameFromTheTableAndJoinsTheRoster) {
    // The roster has to exist before the bot is made, as the bot is added to it without being
    // handed over.
    auto& roster = world.create("LevelData").add<LevelData>();
    auto bot = std::make_shared<AI_DataClass>();
    bot->createNewAI_Data(3, 2);
    ASSERT_EQ(roster.playersList.size(), 1u);
    // The roster shares the very record the test holds, not a copy, so later changes show in both.
    EXPECT_EQ(roster.playersList[0].get(), bot.get());
    EXPECT_EQ(bot->ai_Team, 2);
    const auto& names = NicknamesDataBase::nicknamesList();
    EXPECT_EQ(names.size(), 736u);
    // 36 of the 736 entries repeat another one, so a name alone need not identify a bot.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 700u);
    EXPECT_NE(std::ranges::find(names, bot->ai_Name), names.end());
}

TEST_F(ParticipantsTest, ANameFullOfMarkupIsShownAsItWasWritten) {
    const std::string written = "<color=red>x</color></b>";
    const std::string entry = KillFeedNameMarkup::name(written, 1);
    EXPECT_EQ(text::plainText(entry), written);
    EXPECT_EQ(KillFeedNameMarkup::skull(2), "<b><color=red>☠</color></b>");
}

TEST_F(ParticipantsTest, TheFeedKeepsTheFiveNewestForTenSeconds) {
    auto& feed = world.create("RootUI").add<FragsGUI>();
    runFrames(1);
    // Six kills, named 0 to 5, are one more than the feed holds: 0 drops out and 5 stands in
    // front.
    for (int kill = 0; kill < 6; ++kill)
        feed.add(FragInfo{std::to_string(kill), "AK47", "victim", 1, "Body", false});
    runFrames(1);
    ASSERT_EQ(feed.fragsArray.size(), 5u);
    EXPECT_EQ(feed.fragsArray.front().fragLeftSideText, "5");
    // The two waits straddle the limit: the entries still stand at about 9.9 seconds and are gone
    // by about 10.1.
    wait(9.9f);
    EXPECT_EQ(feed.fragsArray.size(), 5u);
    wait(0.2f);
    EXPECT_TRUE(feed.fragsArray.empty());
    EXPECT_EQ(FragsGUI::findWeaponName("SilencedM4A1"), "M4A1");
    EXPECT_EQ(FragsGUI::findWeaponName("Rock"), "");
}

} // namespace
} // namespace match
