// Every key that a played game stores, in turn given a value of the wrong kind, an empty one, a huge one and
// garbage: the game still reaches the main menu and a match, and every other key keeps its value. The whole table
// takes minutes, so by default a spread of the keys runs; TALMORIX_EVERY_STORED_KEY=1 runs them all.
#include "rewards/FirstLaunch.h"
#include "support/GameTest.h"
#include "support/StoredRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

namespace fs = std::filesystem;

// A later launch to the main menu, then the play page and a deathmatch on the small snow map.
constexpr std::string_view kToAMatch = R"(until scene MainMenu 12
wait 0.5
tap PLAY
wait 1
down 1 855 664
up 1
until scene SnowYard 10
wait 2
)";

// The language asked again, with the later launch's way to a match after it.
constexpr std::string_view kLanguageToAMatch = R"(until scene SplashScreenMenu 3
until text "Deutsch" 7
tap EN
)";

// A new day's reward collected on the way, as on the first launch.
const std::string kNewDayToAMatch =
    "until scene MainMenu 12\n" + std::string{rewards_tests::kFirstLaunchToTheMainMenu.substr(
                                      rewards_tests::kFirstLaunchToTheMainMenu.find("wait 1\ntap Collect"))};

// What a damaged key may fairly bring back, since the player loses nothing by it: an unreadable language is asked
// again, an unreadable day or missions' time counts as gone by. The keys that follow from it may change.
struct Allowance {
    std::string_view key;
    std::string_view beforeTheMatch;
    std::set<std::string> follows;
};
const std::vector<Allowance> kAllowances{
    {"languageChoosed", kLanguageToAMatch, {}},
    {"lastTimeGameLaunched24h",
     kNewDayToAMatch,
     {"MP_dailyMissionsArr", "playerNameNew", "gameLaunched24hRefreshedTimes", "dailyMissionsGeneratedNum",
      "allCasesWithWeaponsOwnedURL", "MP_dailyMissionsTimerLastTime", "CommonKeysCurrent_Last", "RareKeysCurrent_Last",
      "EpicKeysCurrent_Last", "SpecialKeysCurrent_Last"}},
    {"MP_dailyMissionsTimerLastTime", "", {"MP_dailyMissionsArr"}},
};

const Allowance& allowanceFor(std::string_view key) {
    static const Allowance none;
    const auto found = std::ranges::find(kAllowances, key, &Allowance::key);
    return found == kAllowances.end() ? none : *found;
}

// Without the full run, every this many keys gets the four bad values.
constexpr std::size_t kSampleEvery = 9;

struct BadValue {
    std::string name;
    std::string sql; // An SQLite value expression, bound into the row.
};

// The value of the wrong kind depends on the kind stored: numbers get text, text gets a number.
std::vector<BadValue> badValues(std::string_view storedKind) {
    return {{"wrong kind", storedKind == "text" ? "-98765.25" : "'not a number'"},
            {"empty", "''"},
            {"huge", "printf('%.*c', 1048576, '9')"},
            {"garbage", "x'00ff80fe2700c3282d2d3b'"}};
}

std::string kindOf(const std::string& row) { return row.substr(0, row.find(':')); }

void setStored(const fs::path& file, const std::string& key, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, ("UPDATE settings SET value = " + sql + " WHERE key = ?").c_str(), -1,
                                 &statement, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

class StoredKeyAbuse : public support::GameTest {
protected:
    fs::path file() const { return folder.path() / "settings.db"; }

    void keepFolder() { fs::copy(folder.path(), saved.path(), fs::copy_options::recursive); }

    void restoreFolder() {
        for (const fs::directory_entry& entry : fs::directory_iterator{folder.path()})
            fs::remove_all(entry.path());
        fs::copy(saved.path(), folder.path(), fs::copy_options::recursive);
    }

    core::TemporaryFolder saved;
};

TEST_F(StoredKeyAbuse, EachKeyWithABadValueLeavesTheGamePlayableAndTheOtherKeysIntact) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    quit();
    keepFolder();
    const std::map<std::string, std::string> before = support::storedRows(file());
    ASSERT_GT(before.size(), 20u);

    // A launch and a match change some keys by themselves (counters, times); only the others must hold.
    ASSERT_TRUE(play(kToAMatch));
    quit();
    std::set<std::string> changing;
    for (const auto& [key, row] : support::storedRows(file())) {
        if (!before.contains(key) || before.at(key) != row) changing.insert(key);
    }

    const bool everyKey = std::getenv("TALMORIX_EVERY_STORED_KEY") != nullptr;
    int launches = 0;
    std::size_t index = 0;
    for (const auto& [key, row] : before) {
        if (!everyKey && index++ % kSampleEvery != 0) continue;
        for (const BadValue& bad : badValues(kindOf(row))) {
            SCOPED_TRACE(key + " " + bad.name);
            restoreFolder();
            setStored(file(), key, bad.sql);
            const Allowance& allowance = allowanceFor(key);
            const bool played = driver().run(std::string{allowance.beforeTheMatch} + std::string{kToAMatch});
            quit();
            ++launches;
            EXPECT_TRUE(played) << "the game did not reach a match: " << std::exchange(output, {}).str();
            const std::map<std::string, std::string> after = support::storedRows(file());
            for (const auto& [other, value] : before) {
                if (other == key || changing.contains(other) || allowance.follows.contains(other)) continue;
                EXPECT_EQ(after.contains(other) ? after.at(other) : "(gone)", value) << other << " changed";
            }
            // A damaged value may be reported, but only the damaged key's.
            for (const std::string& error : log.takeErrors())
                EXPECT_NE(error.find(key), std::string::npos) << "an error about another key: " << error;
            log.takeWarnings();
        }
    }
    RecordProperty("launches", launches);
}

} // namespace
