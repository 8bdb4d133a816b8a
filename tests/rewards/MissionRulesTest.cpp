// The rules of the daily missions: draws, prices, mending of stored entries, the periods and the observers.
#include "platform/core/ProcessState.h"
#include "platform/core/Provided.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/scene/World.h"
#include "platform/storage/StoredSettings.h"
#include "rewards/missions/DailyMissionsDataClass.h"
#include "rewards/missions/DailyMissionsRefreshTimer.h"
#include "rewards/missions/MissionCompletedPopUpController.h"
#include "rewards/missions/MissionDraws.h"
#include "rewards/missions/MissionObservers.h"
#include "state/GlobalVars.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using namespace rewards::missions;
using state::DailyMissionEntry;
using state::PlayerSaveData;

// Ten missions of goals 1 to 10.
Catalogue tenMissions() {
    // The mission at place n has goal n + 1, since places count from 0: place 3 needs 4 matches.
    // The entries written by hand in the tests below rely on this, so a change of order or goals
    // here changes what they mean.
    Catalogue catalogue;
    for (int goal = 1; goal <= 10; ++goal)
        catalogue.push_back({.aimOfTheMission = fmt::format("Finish {} matches", goal),
                             .valueToCompleteMission = goal,
                             .missionAttributes = {{"", AttributeForTheMission::gameFinished, ""}},
                             .goldRewardNum = 100 * goal,
                             .diamondsRewardNum = goal});
    return catalogue;
}

// An entry keeps its catalogue place as a float in x. A set drops repeats, so a result as large as
// the list proves that no mission appears twice.
std::set<int> placesOf(const std::vector<DailyMissionEntry>& entries) {
    std::set<int> places;
    for (const DailyMissionEntry& entry : entries)
        places.insert(static_cast<int>(entry.x));
    return places;
}

TEST(DailyDraw, AFreshSetHasDistinctNewMissionsAndARefreshKeepsOnlyAReadyOne) {
    const Catalogue catalogue = tenMissions();
    core::Random random{7};
    // The same random source runs through the 200 rounds, so each round sees a different draw
    // while the whole run stays repeatable.
    for (int round = 0; round < 200; ++round) {
        std::vector<DailyMissionEntry> entries;
        EXPECT_EQ(drawDailySet(entries, catalogue, 3, random).size(), 3u);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(placesOf(entries).size(), 3u);
        for (const DailyMissionEntry& entry : entries) {
            EXPECT_TRUE(isSoundEntry(entry, catalogue));
            EXPECT_EQ(entry.y, 0);
        }
        // Row 1 is done and waits to be collected; row 2 went past its goal, which no observer writes.
        const int kept = static_cast<int>(entries[1].x);
        // The mission at place kept has goal kept + 1, so this entry stands exactly at its goal
        // with z still 0. With kept = 4 it is {4, 5, 0}: five of five, not collected.
        entries[1] = {static_cast<float>(kept), static_cast<float>(kept + 1), 0};
        entries[2].y = static_cast<float>(catalogue[static_cast<std::size_t>(entries[2].x)].valueToCompleteMission + 1);
        const std::vector<std::size_t> drawn = drawDailySet(entries, catalogue, 3, random);
        // The draw returns the rows it replaced. Row 0 had no progress and row 2 was unsound at
        // goal + 1, so both are drawn anew, and row 1 has to come through unchanged.
        EXPECT_THAT(drawn, testing::ElementsAre(0u, 2u));
        EXPECT_EQ(entries[1], (DailyMissionEntry{static_cast<float>(kept), static_cast<float>(kept + 1), 0}));
        EXPECT_EQ(placesOf(entries).size(), 3u);
    }
}

TEST(ReRoll, DrawsOnlyMissionsNoRowShowsAndNothingWhenThereAreNone) {
    const Catalogue catalogue = tenMissions();
    core::Random random{11};
    // Row 0 is done and collected, the other two are untouched. Each round writes its draw into
    // row 0, so the set of missions that may not be drawn changes from round to round and has to
    // be taken again before each call.
    std::vector<DailyMissionEntry> entries{{0, 1, 1}, {4, 0, 0}, {7, 0, 0}};
    for (int round = 0; round < 300; ++round) {
        const std::set<int> before = placesOf(entries);
        const std::optional<int> drawn = drawReplacement(entries, 0, catalogue, random);
        ASSERT_TRUE(drawn);
        EXPECT_FALSE(before.contains(*drawn));
        EXPECT_EQ(entries[0], (DailyMissionEntry{static_cast<float>(*drawn), 0, 0}));
    }
    // With a catalogue of three and three rows showing places 0, 1 and 2, no mission is left to
    // draw. The call then returns an empty optional and leaves the row as it was, collected mark
    // included.
    const Catalogue three(catalogue.begin(), catalogue.begin() + 3);
    std::vector<DailyMissionEntry> full{{0, 1, 1}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_FALSE(drawReplacement(full, 0, three, random));
    EXPECT_EQ(full[0], (DailyMissionEntry{0, 1, 1}));
}

TEST(ReRollPrice, IsFreeForTheFirstDrawsThenDoublesAndNeverOverflows) {
    // With 6 free draws and a first price of 2, the price is 2 doubled once for each draw past the
    // sixth. Ten draws give 2 * 2^4 = 32 and 35 give 2 * 2^29 = 2^30. At 36 the result would be
    // 2^31, one more than an int holds, so the price stays at the largest int from there on.
    const std::vector<std::pair<int, int>> cases{{0, 0},
                                                 {5, 0},
                                                 {6, 2},
                                                 {7, 4},
                                                 {8, 8},
                                                 {10, 32},
                                                 {35, 1 << 30},
                                                 {36, std::numeric_limits<int>::max()},
                                                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (const auto& [generated, price] : cases)
        EXPECT_EQ(priceOfDraw(generated, 6, 2), price) << generated << " draws";
}

TEST(StoredEntries, UnsoundOnesAreDrawnAnewSurplusDroppedAndMissingAdded) {
    const Catalogue catalogue = tenMissions();
    core::Random random{3};
    struct Case {
        std::string_view name;
        std::vector<DailyMissionEntry> stored;
    };
    // Converting a NaN to int is undefined in C++, so a stored place has to be tested as a float
    // before it is used as an index. This value exercises that path.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each list breaks one rule. Places run from 0 to 9, so 12 and -1 point outside the catalogue.
    // Place 3 has goal 4, so a progress of 9 is too much and a progress of 1 is too little to be
    // marked collected. The last two lists hold sound entries and are wrong just in their number,
    // five and one instead of three.
    const std::vector<Case> cases{{"a place past the catalogue", {{12, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
                                  {"a negative place", {{-1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
                                  {"a place that is no number", {{nan, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
                                  {"progress past the goal", {{3, 9, 0}, {1, 0, 0}, {2, 0, 0}}},
                                  {"collected before the goal", {{3, 1, 1}, {1, 0, 0}, {2, 0, 0}}},
                                  {"a repeated mission", {{1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
                                  {"too many", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
                                  {"too few", {{1, 0, 0}}}};
    for (const Case& stored : cases) {
        std::vector<DailyMissionEntry> entries = stored.stored;
        // The return value tells whether anything was changed. Whatever the damage, the result has
        // to be three sound entries with distinct places.
        EXPECT_TRUE(mendEntries(entries, catalogue, 3, random)) << stored.name;
        ASSERT_EQ(entries.size(), 3u) << stored.name;
        EXPECT_EQ(placesOf(entries).size(), 3u) << stored.name;
        for (const DailyMissionEntry& entry : entries)
            EXPECT_TRUE(isSoundEntry(entry, catalogue)) << stored.name;
    }
    // These three are sound: one of one and collected, three of six under way, and none of ten.
    // Mending reports no change and must not touch the progress of a list like this.
    std::vector<DailyMissionEntry> sound{{0, 1, 1}, {5, 3, 0}, {9, 0, 0}};
    EXPECT_FALSE(mendEntries(sound, catalogue, 3, random));
    EXPECT_EQ(sound, (std::vector<DailyMissionEntry>{{0, 1, 1}, {5, 3, 0}, {9, 0, 0}}));
    // An empty list reports no mending, although a list of one entry is filled up to three.
    // Whoever needs a first set has to ask for a draw instead.
    std::vector<DailyMissionEntry> none;
    EXPECT_FALSE(mendEntries(none, catalogue, 3, random));
}

// The parsed optional is dereferenced without a check, so the text has to be a valid time stamp.
core::UtcTime at(std::string_view text) { return *core::parseTimeStampText(text); }

TEST(RefreshPeriod, RunsADayAndCatchesUpByWholeDays) {
    using Timer = DailyMissionsRefreshTimer;
    const core::UtcTime now = at("2026-03-04T14:00:00Z");
    struct Case {
        std::string_view stored;
        bool isNew;
        std::string_view start;
    };
    // Text that is empty or does not parse starts a new period at the present moment. A start ten
    // hours ago is still running and is kept. A start on 1 March at 09:00 lies three days and five
    // hours back, so it moves on by three whole days to 4 March at 09:00, which keeps the hour of
    // the day instead of shifting it to the time of the launch.
    const std::vector<Case> cases{{"", true, "2026-03-04T14:00:00Z"},
                                  {"yesterday at noon", true, "2026-03-04T14:00:00Z"},
                                  {"2026-03-04T04:00:00Z", false, "2026-03-04T04:00:00Z"},
                                  {"2026-03-01T09:00:00Z", true, "2026-03-04T09:00:00Z"},
                                  {"2026-03-03T14:00:00Z", true, "2026-03-03T14:00:00Z"},
                                  {"2026-02-24T14:00:00Z", true, "2026-03-04T14:00:00Z"}};
    for (const Case& period : cases) {
        const Timer::Period found = Timer::periodAt(period.stored, now, 86'400);
        EXPECT_EQ(found.isNew, period.isNew) << period.stored;
        EXPECT_EQ(core::toTimeStampText(found.start), period.start) << period.stored;
    }
}

// The observers of a match, on a world with the catalogue.
class Observers : public testing::Test {
protected:
    Observers() {
        // The save data and global variables outlive a single test, so they are reset before the
        // world is filled. Otherwise one test would start with another's missions.
        core::resetProcessState();
        state::GlobalVars.reset();
        PlayerSaveData.reset();
        // The done notice is created from a registered template. This one carries just the
        // controller, which is enough for a test to find it in the world.
        world.registry().addTemplate(kMissionsCompleteSmallPopUp,
                                     [](scene::Object& root) { root.add<MissionCompletedPopUpController>(); });
        // Two missions get pairs of attributes. Place 9, with goal 10, counts kills made with a
        // headshot, and place 8, with goal 9, counts gold earned without dying. The other eight
        // keep counting finished matches.
        world.create("Catalogue").addConfigured<DailyMissionsDataClass>([&](DailyMissionsDataClass& data) {
            data.DailyMissionsList = tenMissions();
            data.DailyMissionsList[9].missionAttributes = {{"", AttributeForTheMission::killEnemies, ""},
                                                           {"", AttributeForTheMission::killWithHeadshot, ""}};
            data.DailyMissionsList[8].missionAttributes = {{"", AttributeForTheMission::noDying, ""},
                                                           {"", AttributeForTheMission::earnGold, ""}};
        });
    }
    // A destructor's body runs before the members are destroyed, so the world still exists while
    // the save data is reset.
    ~Observers() override {
        PlayerSaveData.reset();
        core::resetProcessState();
    }

    // The order of these members matters. The settings need the folder's path, and each provider
    // needs the object it provides. The world comes last, so it is built when the services are in
    // place and destroyed before they go.
    core::TemporaryFolder folder;
    storage::StoredSettings settings{folder.path()};
    core::Provided<storage::StoredSettings> providedSettings{settings};
    core::Random random{5};
    core::Provided<core::Random> providedRandom{random};
    core::WallClock clock{*core::parseTimeStampText("2026-03-01T12:00:00Z")};
    core::Provided<core::WallClock> providedClock{clock};
    scene::World world;
};

TEST_F(Observers, FinishedMatchesCountUntilTheGoalAndOnlyWhileTheMatchLasts) {
    // The goals are 2, 1 and 3. Row 0 has nothing yet, row 1 is done and collected, and row 2
    // lacks one match, so the first finish brings the rows to 1, 1 and 3 and completes row 2.
    PlayerSaveData.dailyMissionsList = {{1, 0, 0}, {0, 1, 1}, {2, 2, 0}};
    scene::Object& match = world.create("Match");
    MissionObservers& observers = startMissionObservers(match);
    // Starting the observers twice on one match returns the same component, so a finished match
    // cannot be counted twice.
    EXPECT_EQ(&startMissionObservers(match), &observers);
    EXPECT_EQ(observers.observers.size(), 2u) << "one for each mission not yet done";
    PlayerSaveData.gameHasFinished();
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[0], (DailyMissionEntry{1, 1, 0}));
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[1], (DailyMissionEntry{0, 1, 1}));
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[2], (DailyMissionEntry{2, 3, 0}));
    EXPECT_TRUE(PlayerSaveData.dailyMissionsShowNotify);
    EXPECT_NE(world.find<MissionCompletedPopUpController>(), nullptr) << "the done notice shows";
    PlayerSaveData.gameHasFinished();
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[0].y, 2) << "stops at the goal";
    match.destroyNow();
    PlayerSaveData.gameHasFinished();
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[2].y, 3) << "nothing listens once the match is gone";
}

TEST_F(Observers, HeadshotKillsDeathsAndAmountsFollowTheirAttributes) {
    // Row 0 is the headshot mission at 0 of 10, row 1 the gold mission at 3 of 9.
    PlayerSaveData.dailyMissionsList = {{9, 0, 0}, {8, 3, 0}};
    scene::Object& match = world.create("Match");
    startMissionObservers(match);
    // The headshot is raised ahead of the kill it belongs to. Two kills follow it, one of each
    // side, but the count reaches 1 and not 2, so a headshot does not carry over to later kills.
    PlayerSaveData.MP_KillHasBeenMadeWithHeadshot.raise();
    PlayerSaveData.MP_TerroristHasBeenKilled.raise();
    PlayerSaveData.MP_CounterTerroristHasBeenKilled.raise();
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[0].y, 1) << "one headshot makes one kill count";
    // A death throws away the progress of a mission that forbids dying: row 1 falls from 3 to 0.
    PlayerSaveData.MP_DiedAsTerrorist.raise();
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[1].y, 0);
    PlayerSaveData.goldEarnedThisGameEvent.raise(25);
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[1].y, 9) << "clamped to the goal";
    // Row 1 now stands at its goal. Neither more gold nor a death may move it, or a player could
    // lose a reward already earned.
    PlayerSaveData.goldEarnedThisGameEvent.raise(25);
    PlayerSaveData.MP_DiedAsTerrorist.raise();
    EXPECT_EQ(PlayerSaveData.dailyMissionsList[1].y, 9) << "a done mission ignores everything";
}

TEST(MissionCatalogue, HoldsAtLeastTenDistinctMissionsOfFinishedMatchesThatAllPayDiamonds) {
    const Catalogue catalogue = loadDailyMissionsCatalogue();
    ASSERT_GE(catalogue.size(), 10u);
    // Each mission adds its pair of goal and gold. The set is as large as the catalogue when no
    // two missions share both values, so two missions may have the same goal if their gold
    // differs.
    std::set<std::pair<int, int>> goalsAndGold;
    for (const DailyMissionBaseClass& mission : catalogue) {
        EXPECT_GT(mission.diamondsRewardNum, 0) << mission.aimOfTheMission;
        ASSERT_FALSE(mission.missionAttributes.empty()) << mission.aimOfTheMission;
        for (const MissionAttribute& attribute : mission.missionAttributes)
            EXPECT_EQ(attribute.attributeType, AttributeForTheMission::gameFinished) << mission.aimOfTheMission;
        goalsAndGold.insert({mission.valueToCompleteMission, mission.goldRewardNum});
    }
    EXPECT_EQ(goalsAndGold.size(), catalogue.size()) << "missions differ in goal and reward";
}

} // namespace
