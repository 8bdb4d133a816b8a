/*
 * Exercises StoredSettings, which keeps values in memory and stores them in settings.db, by
 * checking what is on disk after commits, restarts, kills, damage, lost permissions and a full
 * disk. Values go in through the setters, reach SQLite's log at a commit and the main file at a
 * flush or close, and are read back through a new StoredSettings or straight through SQLite. Work
 * that changes the state of a whole process, such as its user id or limits, runs in a forked
 * child, whose text report comes back over a pipe for the parent to assert on. An SQLite
 * connection must not be carried across a fork, so tests close their settings before they fork.
 */
#include "platform/storage/StoredSettings.h"
#include "app/Game.h"
#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/storage/FolderLock.h"
#include "support/LogCapture.h"
#include "support/StoredRows.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace storage {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

// With withTheLog false, commits that are still only in the write-ahead log are left out, which is
// how the flush test tells a commit from a flush.
std::map<std::string, std::string> rowsIn(const fs::path& file, bool withTheLog = true) {
    return support::storedRows(file, withTheLog);
}

// Joins the SQL of every schema entry. An entry without SQL, such as an automatic index, adds
// nothing, and a file with no entries gives NULL, which becomes an empty string.
std::string schemaOf(const fs::path& file) {
    std::string schema;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(
        database, "SELECT group_concat(sql, '; ') FROM sqlite_master",
        [](void* found, int, char** columns, char**) {
            *static_cast<std::string*>(found) = columns[0] ? columns[0] : "";
            // Any other result would make sqlite3_exec stop with an abort error.
            return 0;
        },
        &schema, nullptr);
    sqlite3_close(database);
    return schema;
}

// Creates the file if it is missing, which the damage cases rely on. ASSERT_EQ needs a void
// function and returns from this one only, so a caller carries on after a failure.
void execute(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

void writeFile(const fs::path& file, std::string_view bytes) { std::ofstream{file, std::ios::binary} << bytes; }

// Runs the work in a child process, which may change what a test process must not, and gives what it wrote.
std::string inChildProcess(const std::function<void(std::ostream&)>& work) {
    // ends[0] is for reading and ends[1] for writing; after the fork each side closes the end it
    // does not use.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::ostringstream report;
        work(report);
        const std::string text = std::move(report).str();
        // A pipe may take fewer bytes than offered, so the rest is offered again from where the
        // last write stopped.
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t step = write(ends[1], text.data() + written, text.size() - written);
            if (step <= 0) break;
            written += static_cast<std::size_t>(step);
        }
        // The locals of the work are already destroyed here, so its games have closed their files.
        // Leaving by _exit skips the destructors of the fixture that the child inherited, so the
        // folder stays for the parent to inspect.
        _exit(0);
    }
    // The read loop ends only when no writing end is open; with the parent's own copy still open
    // it would wait forever.
    close(ends[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    // The pipe is emptied before waitpid, since a child with a report larger than the pipe's
    // buffer would block in write and never exit.
    for (ssize_t step; (step = read(ends[0], buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(step));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that gave up with a code such as _exit(2), or died by a signal, fails the test here
    // even if its report looks right.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed: " << text;
    return text;
}

// The errors logged while it exists, in a process of its own.
class ErrorLog {
public:
    std::string lines() const { return fmt::format("{}", fmt::join(errors_, "\n")); }

private:
    std::vector<std::string> errors_;
    // Declared after errors_, so it is built later and destroyed earlier, and no message can
    // arrive while the vector does not exist.
    core::LogListener listener_{[this](core::LogLevel level, std::string_view message) {
        if (level == core::LogLevel::Error) errors_.emplace_back(message);
        return false;
    }};
};

// Gives each test a fresh folder and a capture of the log. The folder is declared last, so it is
// removed while the capture still exists.
class StoredSettingsFile : public testing::Test {
protected:
    fs::path file() const { return folder.path() / "settings.db"; }

    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator{folder.path()})
            names.push_back(entry.path().filename().string());
        // A directory iterator gives names in no particular order.
        std::ranges::sort(names);
        return names;
    }

    support::LogCapture log;
    core::TemporaryFolder folder;
};

// The value column has no declared type, so SQLite keeps integers, reals and text as they were
// stored. A float is widened to a double on the way in, which is why 0.1f shows as
// 0.100000001490116, and narrowing it again gives exactly 0.1f.
TEST_F(StoredSettingsFile, KeepsEachKindInOneTableAcrossRestarts) {
    {
        StoredSettings settings{folder.path()};
        settings.setInt("GameDataVersionNum", 9);
        settings.setFloat("sensitivityLookValue", 0.1f);
        settings.setText("playerNameNew", "Nadia «N» 😀");
        EXPECT_TRUE(rowsIn(file()).empty()) << "nothing is written before the commit";
        settings.commit();
        EXPECT_EQ(rowsIn(file()).size(), 3u);
    }
    EXPECT_EQ(schemaOf(file()), "CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
    EXPECT_THAT(rowsIn(file()),
                ElementsAre(Pair("GameDataVersionNum", "integer:9"), Pair("playerNameNew", "text:Nadia «N» 😀"),
                            Pair("sensitivityLookValue", "real:0.100000001490116")));

    const StoredSettings settings{folder.path()};
    EXPECT_EQ(settings.getInt("GameDataVersionNum"), 9);
    EXPECT_EQ(settings.getFloat("sensitivityLookValue"), 0.1f);
    EXPECT_EQ(settings.getText("playerNameNew"), "Nadia «N» 😀");
    EXPECT_FALSE(settings.has("missing"));
    EXPECT_EQ(settings.getInt("playerNameNew", -1), -1) << "another kind reads as the fallback";
}

// The rows are changed to 99 behind the object's back, so the file shows which keys the second
// commit wrote: "changed" goes from 1 to 2 and replaces its 99, while "untouched" is set to the 1
// already in memory and its 99 survives.
TEST_F(StoredSettingsFile, ACommitWritesOnlyTheKeysThatChanged) {
    StoredSettings settings{folder.path()};
    settings.setInt("changed", 1);
    settings.setInt("untouched", 1);
    settings.commit();
    execute(file(), "UPDATE settings SET value = 99 WHERE key IN ('changed', 'untouched')");

    settings.setInt("changed", 2);
    settings.setInt("untouched", 1);
    settings.commit();
    EXPECT_THAT(rowsIn(file()), ElementsAre(Pair("changed", "integer:2"), Pair("untouched", "integer:99")));
}

TEST_F(StoredSettingsFile, AFlushBringsTheCommitsIntoTheMainFile) {
    StoredSettings settings{folder.path()};
    settings.setInt("a", 1);
    settings.commit();
    EXPECT_THAT(rowsIn(file(), false), IsEmpty()) << "a commit alone is appended to the log";
    EXPECT_TRUE(settings.flush());
    EXPECT_THAT(rowsIn(file(), false), ElementsAre(Pair("a", "integer:1")));
}

// Commits generation after generation of the same keys, reporting each that has returned, until it is killed. Now
// and then it also flushes, or closes the file and opens it again.
[[noreturn]] void writeGenerations(const fs::path& folder, int reports) {
    // Opening the file anew after every 25 commits lets kills land during opening and closing as
    // well as during commits.
    constexpr int kCommitsPerOpening = 25;
    constexpr int kKeysPerKind = 40;
    while (true) {
        StoredSettings settings{folder};
        // Goes on from what the previous, killed writer left, so generations keep rising across
        // all writers.
        int generation = settings.getInt("generation");
        for (int commit = 0; commit < kCommitsPerOpening; ++commit) {
            ++generation;
            settings.setInt("generation", generation);
            for (int key = 0; key < kKeysPerKind; ++key) {
                settings.setInt(fmt::format("int{}", key), generation);
                // The half is exact in a float for any generation reached here, so generation 12
                // is stored as exactly 12.5 and can be compared as text.
                settings.setFloat(fmt::format("float{}", key), static_cast<float>(generation) + 0.5f);
                // The texts grow from 0 to 312 letters, 6240 in all, so one commit spans several
                // pages and a torn one would show as keys that disagree.
                settings.setText(fmt::format("text{}", key),
                                 fmt::format("{} {}", generation, std::string(key * 8, 'x')));
            }
            settings.commit();
            // The report follows the commit's return, so a reported generation must survive the
            // kill. A commit that left trouble is reported as -1.
            const int reported = settings.trouble().empty() ? generation : -1;
            // A write as small as one int goes into a pipe whole or not at all, so the reader
            // never gets half a number.
            if (write(reports, &reported, sizeof reported) != sizeof reported) _exit(1);
            // Flushes after the 10th and the 20th of the 25 commits.
            if (commit % 10 == 9) settings.flush();
        }
    }
}

// The generation that the file holds if every key agrees on it, or -1.
int wholeGeneration(const fs::path& file) {
    const std::map<std::string, std::string> rows = rowsIn(file);
    // 121 is 3 kinds of 40 keys each, plus "generation" itself.
    if (rows.size() != 121 || !rows.contains("generation")) return -1;
    const int generation = std::stoi(rows.at("generation").substr(std::string_view{"integer:"}.size()));
    for (int key = 0; key < 40; ++key) {
        if (rows.at(fmt::format("int{}", key)) != fmt::format("integer:{}", generation)) return -1;
        if (rows.at(fmt::format("float{}", key)) != fmt::format("real:{}.5", generation)) return -1;
        if (rows.at(fmt::format("text{}", key)) != fmt::format("text:{} {}", generation, std::string(key * 8, 'x')))
            return -1;
    }
    return generation;
}

// Starts 200 writers one after another on the same file, kills each after a random time, and
// compares the generation found in the file with the last one reported through the pipe.
TEST_F(StoredSettingsFile, AWriterKilledAtAnyMomentLeavesExactlyTheLastWholeCommit) {
    constexpr int kKills = 200;
    constexpr int kLongestLifeMicroseconds = 20000;
    {
        // Every key must exist before the first kill, or a writer that dies before its first
        // commit would leave fewer than the 121 rows wholeGeneration asks for.
        StoredSettings first{folder.path()};
        first.setInt("generation", 0);
        for (int key = 0; key < 40; ++key) {
            first.setInt(fmt::format("int{}", key), 0);
            first.setFloat(fmt::format("float{}", key), 0.5f);
            first.setText(fmt::format("text{}", key), fmt::format("0 {}", std::string(key * 8, 'x')));
        }
    }
    ASSERT_EQ(wholeGeneration(file()), 0);

    // The fixed seed repeats the same waiting times in each run, though where a kill lands still
    // depends on scheduling.
    core::Random random{2026};
    int lastSeen = 0;
    int interruptedCommits = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            close(reports[0]);
            writeGenerations(folder.path(), reports[1]);
        }
        // With this copy closed, the writer's death closes the last writing end, and the loop that
        // reads the reports comes to an end.
        close(reports[1]);
        usleep(static_cast<useconds_t>(random.range(0, kLongestLifeMicroseconds)));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        // A writer killed before its first report leaves the previous generation as the least that
        // must be found.
        int committed = lastSeen;
        // Reports written before the kill stay in the pipe after the writer's death, so the last
        // one read is its last commit known to have returned.
        for (int reported = 0; read(reports[0], &reported, sizeof reported) == sizeof reported;) {
            ASSERT_GE(reported, 0) << "a commit failed";
            committed = reported;
        }
        close(reports[0]);

        const int found = wholeGeneration(file());
        ASSERT_GE(found, committed) << "kill " << kill << " lost a commit that had returned";
        // The kill may fall after a commit is stored and before it is reported: with 57 as the
        // last report, 57 and 58 are both right, and 59 is not.
        ASSERT_LE(found, committed + 1) << "kill " << kill << " left " << found << " after " << committed;
        interruptedCommits += found - committed;
        lastSeen = found;
    }
    // Guards against a run that proves nothing because writers die before they commit: 200 kills
    // must have seen more than one commit each on average.
    EXPECT_GT(lastSeen, kKills) << "the writers hardly ever committed";
    EXPECT_THAT(namesInFolder(), Contains("settings.db"));
    // No opening may have taken the remains of a killed writer for a damaged file and set it
    // aside.
    for (const std::string& name : namesInFolder())
        EXPECT_THAT(name, Not(HasSubstr("unreadable")));
    RecordProperty("interrupted_commits", interruptedCommits);
}

// One way to spoil a settings file; make is given a path where no file exists yet.
struct Damage {
    std::string name;
    std::function<void(const fs::path&)> make;
};

TEST_F(StoredSettingsFile, ADamagedFileIsSetAsideAndTheGameStartsAnew) {
    const std::vector<Damage> damages{
        {"garbage", [](const fs::path& file) { writeFile(file, std::string(5000, '\x7f') + "not a database"); }},
        {"another table", [](const fs::path& file) { execute(file, "CREATE TABLE settings(name, number)"); }},
        {"another program's", [](const fs::path& file) { execute(file, "CREATE TABLE scores(name, points)"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // A new folder for each case, so the file set aside always gets the suffix 1.
        core::TemporaryFolder place;
        const fs::path file = place.path() / "settings.db";
        damage.make(file);
        // Read before StoredSettings opens the file, to compare with the copy that is set aside.
        const std::optional<std::string> damaged = core::readFile(file);

        StoredSettings settings{place.path()};
        EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr("could not be read"),
                                                        HasSubstr("It is kept as " + file.string() + ".unreadable-1"),
                                                        HasSubstr("the game starts anew"))));
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
        EXPECT_TRUE(core::readFile(file.string() + ".unreadable-1") == damaged) << "the damaged file has changed";
        EXPECT_FALSE(settings.has("weapon1"));

        settings.setInt("fresh", 1);
        settings.commit();
        EXPECT_THAT(log.takeErrors(), IsEmpty());
        EXPECT_EQ(StoredSettings{place.path()}.getInt("fresh"), 1);
    }
}

// One page of a settings file as the library lays it out.
struct Page {
    std::int64_t number = 0;
    std::string owner; // "settings", its index or "sqlite_schema"
    std::string type;  // "internal", "leaf" or "overflow"
    int rows = 0;
};

// Reads SQLite's dbstat table, which exists only in builds with that option. Without it the
// statement stays null and the result is empty.
std::vector<Page> pagesOf(const fs::path& file) {
    std::vector<Page> pages;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT pageno, name, pagetype, ncell FROM dbstat ORDER BY pageno", -1, &statement,
                       nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        pages.push_back(
            {sqlite3_column_int64(statement, 0), reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
             reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)), sqlite3_column_int(statement, 3)});
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return pages;
}

// Turns page numbers, which start at 1, into offsets: page n begins at (n - 1) * 4096.
constexpr std::int64_t kPageSize = 4096;

// A player's save of many rows of each kind, all in the main file.
std::map<std::string, Value> writeRichSave(const fs::path& folder) {
    // Ends with 801 rows: 400 texts, 400 counts and the gold. Key 93, for example, gives weapon093
    // = "93|" and 43 times 'p', and count093 = 93007.
    std::map<std::string, Value> rows;
    {
        // There is no commit here: the rows are stored when the object is destroyed at the end of
        // this block, so callers find a finished file.
        StoredSettings settings{folder};
        for (int key = 0; key < 400; ++key) {
            const std::string name = fmt::format("weapon{:03}", key);
            const std::string text =
                fmt::format("{}|{}", key, std::string(40 + key % 90, static_cast<char>('a' + key % 26)));
            settings.setText(name, text);
            rows[name] = text;
            settings.setInt(fmt::format("count{:03}", key), 1000 * key + 7);
            rows[fmt::format("count{:03}", key)] = 1000 * key + 7;
        }
        settings.setInt("goldCurrencyCurrent", 5'000'000);
        rows["goldCurrencyCurrent"] = 5'000'000;
    }
    return rows;
}

// The fallback for a number is one more than the expected value, so a missing key or one of
// another kind cannot pass: 7 is looked up with 8 as the fallback. Any kind but int and text
// counts as not held, and writeRichSave writes no others.
bool holds(const StoredSettings& settings, const std::string& key, const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return settings.getInt(key, *whole + 1) == *whole;
    if (const std::string* text = std::get_if<std::string>(&value)) return settings.getText(key) == *text;
    return false;
}

// Byte changes at several places of every page, and cuts after many pages: whatever still reads is kept, the player
// is told, and the damaged file stays beside the new one as it was.
TEST_F(StoredSettingsFile, ADamagedFileKeepsEveryRowThatStillReadsAndSaysSo) {
    const std::map<std::string, Value> rows = writeRichSave(folder.path());
    const std::optional<std::string> original = core::readFile(file());
    ASSERT_TRUE(original);
    const std::vector<Page> pages = pagesOf(file());
    const auto pageCount = static_cast<std::int64_t>(original->size()) / kPageSize;
    ASSERT_GE(pageCount, 20) << "the save is too small to damage in many places";
    // Damage to the table's tree above its rows, or to the list of tables, leaves nothing to find the rows by.
    const auto blinds = [](const Page& page) {
        return (page.owner == "settings" && page.type == "internal") || page.owner == "sqlite_schema";
    };
    // Adds up the rows on the table's leaf pages that the given condition picks.
    const auto rowsOnLeaves = [&](auto&& chosen) {
        int count = 0;
        for (const Page& page : pages)
            if (page.owner == "settings" && page.type == "leaf" && chosen(page)) count += page.rows;
        return count;
    };

    struct Case {
        std::string name;
        std::string bytes;
        int mayLose; // -1 where nothing is left to find the rows by
    };
    std::vector<Case> cases;
    for (const Page& page : pages) {
        // Page 1 begins with the 100-byte header of the database, so its own page header starts
        // after that. Byte 7 of page 3 is at 2 * 4096 + 7 = 8199.
        const std::int64_t start = (page.number - 1) * kPageSize + (page.number == 1 ? 100 : 0);
        // A damaged leaf may cost the rows on it. Damage to the index or to an overflow page may
        // cost none, since the rows can be read from the table without the index.
        const int mayLose = blinds(page) ? -1 : (page.owner == "settings" ? page.rows : 0);
        // In a page of a tree the first three places fall in the page's header and the others in
        // its body.
        for (const std::int64_t within : {0, 3, 7, 1500, 4000}) {
            std::string bytes = *original;
            const auto at = static_cast<std::size_t>(start + within);
            if (at >= bytes.size()) continue;
            // XOR with a value other than zero changes the byte whatever it was, so no case is an
            // undamaged file.
            bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
            cases.push_back({fmt::format("byte {} of page {} ({} {})", within, page.number, page.owner, page.type),
                             std::move(bytes), mayLose});
        }
    }
    // Cuts after pages 2, 5, 8 and so on. A cut is blind if a page needed to find the rows lies
    // beyond it; otherwise it may cost just the rows on the leaves that were cut off.
    for (std::int64_t kept = 2; kept < pageCount; kept += 3) {
        const bool isBlind =
            std::ranges::any_of(pages, [&](const Page& page) { return blinds(page) && page.number > kept; });
        cases.push_back({fmt::format("cut after page {}", kept),
                         original->substr(0, static_cast<std::size_t>(kept * kPageSize)),
                         isBlind ? -1 : rowsOnLeaves([&](const Page& page) { return page.number > kept; })});
    }

    int mended = 0;
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.name);
        core::TemporaryFolder place;
        writeFile(place.path() / "settings.db", damage.bytes);
        int lost = 0, changed = 0;
        std::vector<StoredSettings::Trouble> troubles;
        {
            // The block closes this object before the file set aside is compared and the mended
            // file is opened again.
            const StoredSettings settings{place.path()};
            troubles = settings.troublesArisen();
            for (const auto& [key, value] : rows) {
                if (!settings.has(key))
                    ++lost;
                else if (!holds(settings, key, value))
                    ++changed;
            }
        }
        log.takeErrors();
        if (troubles.empty()) {
            // Damage that the library does not notice, inside one row's key or value, changes that row only.
            EXPECT_LE(changed + lost, 1);
        } else {
            EXPECT_LE(changed, 1) << "a changed byte changes one row at most";
            if (damage.mayLose >= 0) {
                EXPECT_LE(lost, damage.mayLose);
            }
            EXPECT_TRUE(core::readFile(place.path() / "settings.db.unreadable-1") == damage.bytes);
        }
        if (std::ranges::find(troubles, StoredSettings::Trouble::Mended) != troubles.end()) {
            ++mended;
            // What was kept is in a sound file now, and reads again with no complaint.
            const StoredSettings again{place.path()};
            EXPECT_THAT(again.troublesArisen(), IsEmpty());
            // The second opening must find as many rows as the first did: if 12 of the 801 were
            // lost, 789. A changed row still counts, as only its key is looked up.
            EXPECT_EQ(static_cast<int>(rows.size()) - lost,
                      std::ranges::count_if(rows, [&](const auto& row) { return again.has(row.first); }));
            EXPECT_THAT(log.takeErrors(), IsEmpty());
        }
    }
    EXPECT_GT(mended, static_cast<int>(cases.size()) / 2) << "most damage leaves rows to keep";
    RecordProperty("cases", static_cast<int>(cases.size()));
    RecordProperty("mended", mended);
}

// Changes byte 3 * 4096 + 7 = 12295, a count in a page header, and leaves the rows themselves
// intact. The file must therefore be reported as mended with every row still holding its value.
TEST_F(StoredSettingsFile, OneChangedHeaderByteLosesNoRow) {
    const std::map<std::string, Value> rows = writeRichSave(folder.path());
    std::string bytes = *core::readFile(file());
    // The count of fragmented bytes in the header of page 4.
    bytes[3 * kPageSize + 7] = static_cast<char>(bytes[3 * kPageSize + 7] + 9);
    writeFile(file(), bytes);

    const StoredSettings settings{folder.path()};
    EXPECT_THAT(settings.troublesArisen(), ElementsAre(StoredSettings::Trouble::Mended));
    EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr("could still be read is kept"),
                                                    HasSubstr(file().string() + ".unreadable-1"))));
    for (const auto& [key, value] : rows)
        EXPECT_TRUE(holds(settings, key, value)) << key;
}

// The lock must refuse a second holder both within one process and from another.
TEST_F(StoredSettingsFile, ASecondCopyOfTheGameIsRefusedTheFolder) {
    const FolderLock first{folder.path()};
    EXPECT_FALSE(first.isHeldByAnother());
    {
        const FolderLock second{folder.path()};
        EXPECT_TRUE(second.isHeldByAnother());
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("already running with the data folder")));
    }
    // The second lock is gone by now, so the child's answer also shows that its destruction did
    // not release the first one.
    const std::string child = inChildProcess([&](std::ostream& report) {
        const ErrorLog errors;
        report << FolderLock{folder.path()}.isHeldByAnother();
    });
    EXPECT_EQ(child, "1");
}

// Takes away the right to write to the folder, and gives it back.
class Lockout {
public:
    // Changes the user id of the whole process or the mode of the folder, so it belongs in a child
    // process. There is no destructor to undo it: end() must be called.
    explicit Lockout(const fs::path& folder) : folder_(folder) {
        // The superuser may write anywhere, so it becomes somebody else for a while.
        if (geteuid() == 0) {
            isSuperuser_ = true;
            constexpr uid_t kNobody = 65534;
            // Others may now list and enter the folder but not write to it. This comes before the
            // change of user, who could not change the mode of a folder it does not own.
            chmod(folder.c_str(), 0755);
            // The saved user id stays 0, which is what allows end() to become the superuser again.
            if (setresuid(kNobody, kNobody, 0) != 0) _exit(2);
        } else {
            chmod(folder.c_str(), 0555);
        }
    }

    void end() {
        if (isSuperuser_) {
            if (setresuid(0, 0, 0) != 0) _exit(3);
        } else {
            chmod(folder_.c_str(), 0755);
        }
    }

private:
    fs::path folder_;
    bool isSuperuser_ = false;
};

constexpr float kFrame = 1.0f / 60;
// 130 frames of 1/60 s are about 2.2 seconds of game time, in which the tests expect at least one
// new attempt to save.
constexpr int kFramesToARetry = 130;

void runFrames(app::Game& game, int count) {
    for (int frame = 0; frame < count; ++frame)
        game.runFrame(kFrame);
}

TEST_F(StoredSettingsFile, AFolderThatCannotBeWrittenLeavesTheProgressAsItWasUntilItCanBe) {
    {
        StoredSettings settings{folder.path()};
        settings.setInt("kept", 7);
    }
    const std::optional<std::string> before = core::readFile(file());

    const std::string report = inChildProcess([&](std::ostream& out) {
        const ErrorLog errors;
        // Locks the folder before the game is built, so the game already opens its settings
        // without the right to write.
        Lockout lockout{folder.path()};
        app::Game game{{.dataFolder = folder.path()}};
        game.settings().setInt("new", 5);
        runFrames(game, 3);
        out << "kept " << game.settings().getInt("kept") << ", new " << game.settings().getInt("new") << "\n";
        out << "unchanged " << (core::readFile(file()) == before) << "\n";
        out << errors.lines() << "\n";

        // Nothing is set again after this, so "new" can reach the file only through the game's own
        // retry.
        lockout.end();
        runFrames(game, kFramesToARetry);
        out << "trouble after: " << game.settings().trouble() << "\n";
    });
    EXPECT_THAT(report, HasSubstr("kept 7, new 5\nunchanged 1\n"));
    EXPECT_THAT(report, HasSubstr(fmt::format("Progress cannot be saved to {} (the folder {} cannot be written). The "
                                              "game goes on, and keeps trying.",
                                              file().string(), folder.path().string())));
    EXPECT_THAT(report, HasSubstr("trouble after: \n"));
    const StoredSettings settings{folder.path()};
    EXPECT_EQ(settings.getInt("kept"), 7);
    EXPECT_EQ(settings.getInt("new"), 5);
}

TEST_F(StoredSettingsFile, GarbageInAFolderThatCannotBeWrittenIsNeverWrittenOver) {
    const std::string garbage(3000, 'g');
    writeFile(file(), garbage);

    const std::string report = inChildProcess([&](std::ostream& out) {
        const ErrorLog errors;
        Lockout lockout{folder.path()};
        app::Game game{{.dataFolder = folder.path()}};
        game.settings().setInt("new", 5);
        // Runs long enough for a retry while the folder is still locked, so the check that follows
        // also covers what a retry does to the garbage.
        runFrames(game, kFramesToARetry);
        out << "new " << game.settings().getInt("new") << ", unchanged " << (core::readFile(file()) == garbage) << "\n"
            << errors.lines() << "\n";
        lockout.end();
        // Now the garbage can be set aside and a new file written, as the checks on the copy and
        // on "new" confirm.
        runFrames(game, kFramesToARetry);
    });
    EXPECT_THAT(report, HasSubstr("new 5, unchanged 1\n"));
    EXPECT_THAT(report, HasSubstr(fmt::format("The saved progress in {} could not be read (file is not a database), "
                                              "and it cannot be set aside (the folder {} cannot be written).",
                                              file().string(), folder.path().string())));
    EXPECT_TRUE(core::readFile(file().string() + ".unreadable-1") == garbage) << "the garbage has changed";
    EXPECT_EQ(StoredSettings{folder.path()}.getInt("new"), 5);
}

TEST_F(StoredSettingsFile, AFileThatWasReadOnlySavesAgainOnceItCanBeWritten) {
    {
        StoredSettings settings{folder.path()};
        settings.setInt("kept", 7);
    }
    const std::string report = inChildProcess([&](std::ostream& out) {
        const ErrorLog errors;
        // The folder stays the player's; only the file loses the right to be written.
        if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // The new user must own both, or it could not change the file's mode below. Ownership
            // is given away while the process is still the superuser.
            for (const fs::path& owned : {folder.path(), file()})
                if (chown(owned.c_str(), kNobody, kNobody) != 0) _exit(2);
            if (setresuid(kNobody, kNobody, 0) != 0) _exit(3);
        }
        // Done after the change of user, since the superuser could write to the file whatever its
        // mode.
        chmod(file().c_str(), 0444);
        app::Game game{{.dataFolder = folder.path()}};
        game.settings().setInt("new", 5);
        runFrames(game, kFramesToARetry);
        out << "trouble while read-only: " << !game.settings().trouble().empty() << "\n";

        chmod(file().c_str(), 0644);
        // Set once the file can be written again, so the test covers both the value that had to
        // wait and one that came later.
        game.settings().setInt("later", 6);
        runFrames(game, kFramesToARetry);
        out << "trouble after: " << game.settings().trouble() << "\n";
    });
    EXPECT_THAT(report, HasSubstr("trouble while read-only: 1\n"));
    EXPECT_THAT(report, HasSubstr("trouble after: \n"));
    const StoredSettings settings{folder.path()};
    EXPECT_EQ(settings.getInt("kept"), 7);
    EXPECT_EQ(settings.getInt("new"), 5);
    EXPECT_EQ(settings.getInt("later"), 6);
}

TEST_F(StoredSettingsFile, AFullDiskLosesNoCommitAndTheGameGoesOn) {
    {
        StoredSettings settings{folder.path()};
        settings.setInt("kept", 7);
    }
    const std::string report = inChildProcess([&](std::ostream& out) {
        const ErrorLog errors;
        // Every write to a file then fails, as it does on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered and put back. The hard limit stays, so no privilege is
        // needed to raise the soft one again.
        const rlim_t unlimited = limit.rlim_cur;

        // The game opens its file before the limit is set, so the failures begin with its first
        // save. Ignoring SIGXFSZ makes those writes return an error instead of killing the
        // process.
        app::Game game{{.dataFolder = folder.path()}};
        limit.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &limit);
        game.settings().setText("big", std::string(200000, 'b'));
        game.settings().setInt("kept", 8);
        runFrames(game, 3);
        game.setFocus(false);
        out << "in memory " << game.settings().getInt("kept") << " " << game.settings().getText("big").size() << "\n";
        // Read as the game reads it at its next start, the log's commits included.
        SettingsFile reader{file(), SettingsFile::Access::ReadOnly};
        const Values stored = reader.readAll();
        // A missing key, or one that holds no int, gives a null pointer, which is reported as
        // "nothing".
        const int* kept = stored.contains("kept") ? std::get_if<int>(&stored.at("kept")) : nullptr;
        out << "in the file " << (kept ? std::to_string(*kept) : "nothing") << " " << stored.contains("big") << "\n";
        out << errors.lines() << "\n";

        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        runFrames(game, kFramesToARetry);
        out << "trouble after: " << game.settings().trouble() << "\n";
    });
    // Memory has both new values while the file still has the old 7 and no "big": neither change
    // of the failed commit may show.
    EXPECT_THAT(report, HasSubstr("in memory 8 200000\nin the file 7 0\n"));
    EXPECT_THAT(report, HasSubstr(fmt::format("Progress cannot be saved to {} (", file().string())));
    EXPECT_THAT(report, HasSubstr("trouble after: \n"));
    const StoredSettings settings{folder.path()};
    EXPECT_EQ(settings.getInt("kept"), 8);
    EXPECT_EQ(settings.getText("big").size(), 200000u);
}

} // namespace
} // namespace storage
