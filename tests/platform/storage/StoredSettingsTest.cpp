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

std::map<std::string, std::string> rowsIn(const fs::path& file, bool withTheLog = true) {
    return support::storedRows(file, withTheLog);
}

std::string schemaOf(const fs::path& file) {
    std::string schema;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(
        database, "SELECT group_concat(sql, '; ') FROM sqlite_master",
        [](void* found, int, char** columns, char**) {
            *static_cast<std::string*>(found) = columns[0] ? columns[0] : "";
            return 0;
        },
        &schema, nullptr);
    sqlite3_close(database);
    return schema;
}

void execute(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

void writeFile(const fs::path& file, std::string_view bytes) { std::ofstream{file, std::ios::binary} << bytes; }

// Runs the work in a child process, which may change what a test process must not, and gives what it wrote.
std::string inChildProcess(const std::function<void(std::ostream&)>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::ostringstream report;
        work(report);
        const std::string text = std::move(report).str();
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t step = write(ends[1], text.data() + written, text.size() - written);
            if (step <= 0) break;
            written += static_cast<std::size_t>(step);
        }
        _exit(0);
    }
    close(ends[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t step; (step = read(ends[0], buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(step));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed: " << text;
    return text;
}

// The errors logged while it exists, in a process of its own.
class ErrorLog {
public:
    std::string lines() const { return fmt::format("{}", fmt::join(errors_, "\n")); }

private:
    std::vector<std::string> errors_;
    core::LogListener listener_{[this](core::LogLevel level, std::string_view message) {
        if (level == core::LogLevel::Error) errors_.emplace_back(message);
        return false;
    }};
};

class StoredSettingsFile : public testing::Test {
protected:
    fs::path file() const { return folder.path() / "settings.db"; }

    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator{folder.path()})
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    support::LogCapture log;
    core::TemporaryFolder folder;
};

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
    constexpr int kCommitsPerOpening = 25;
    constexpr int kKeysPerKind = 40;
    while (true) {
        StoredSettings settings{folder};
        int generation = settings.getInt("generation");
        for (int commit = 0; commit < kCommitsPerOpening; ++commit) {
            ++generation;
            settings.setInt("generation", generation);
            for (int key = 0; key < kKeysPerKind; ++key) {
                settings.setInt(fmt::format("int{}", key), generation);
                settings.setFloat(fmt::format("float{}", key), static_cast<float>(generation) + 0.5f);
                settings.setText(fmt::format("text{}", key),
                                 fmt::format("{} {}", generation, std::string(key * 8, 'x')));
            }
            settings.commit();
            const int reported = settings.trouble().empty() ? generation : -1;
            if (write(reports, &reported, sizeof reported) != sizeof reported) _exit(1);
            if (commit % 10 == 9) settings.flush();
        }
    }
}

// The generation that the file holds if every key agrees on it, or -1.
int wholeGeneration(const fs::path& file) {
    const std::map<std::string, std::string> rows = rowsIn(file);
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

TEST_F(StoredSettingsFile, AWriterKilledAtAnyMomentLeavesExactlyTheLastWholeCommit) {
    constexpr int kKills = 200;
    constexpr int kLongestLifeMicroseconds = 20000;
    {
        StoredSettings first{folder.path()};
        first.setInt("generation", 0);
        for (int key = 0; key < 40; ++key) {
            first.setInt(fmt::format("int{}", key), 0);
            first.setFloat(fmt::format("float{}", key), 0.5f);
            first.setText(fmt::format("text{}", key), fmt::format("0 {}", std::string(key * 8, 'x')));
        }
    }
    ASSERT_EQ(wholeGeneration(file()), 0);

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
        close(reports[1]);
        usleep(static_cast<useconds_t>(random.range(0, kLongestLifeMicroseconds)));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        int committed = lastSeen;
        for (int reported = 0; read(reports[0], &reported, sizeof reported) == sizeof reported;) {
            ASSERT_GE(reported, 0) << "a commit failed";
            committed = reported;
        }
        close(reports[0]);

        const int found = wholeGeneration(file());
        ASSERT_GE(found, committed) << "kill " << kill << " lost a commit that had returned";
        ASSERT_LE(found, committed + 1) << "kill " << kill << " left " << found << " after " << committed;
        interruptedCommits += found - committed;
        lastSeen = found;
    }
    EXPECT_GT(lastSeen, kKills) << "the writers hardly ever committed";
    EXPECT_THAT(namesInFolder(), Contains("settings.db"));
    for (const std::string& name : namesInFolder())
        EXPECT_THAT(name, Not(HasSubstr("unreadable")));
    RecordProperty("interrupted_commits", interruptedCommits);
}

struct Damage {
    std::string name;
    std::function<void(const fs::path&)> make;
};

TEST_F(StoredSettingsFile, ADamagedFileIsSetAsideAndTheGameStartsAnew) {
    const std::vector<Damage> damages{
        {"garbage", [](const fs::path& file) { writeFile(file, std::string(5000, '\x7f') + "not a database"); }},
        {"cut short",
         [](const fs::path& file) {
             {
                 StoredSettings settings{file.parent_path()};
                 for (int key = 0; key < 300; ++key)
                     settings.setText(fmt::format("weapon{}", key), std::string(200, 'w'));
             }
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"another table", [](const fs::path& file) { execute(file, "CREATE TABLE settings(name, number)"); }},
        {"another program's", [](const fs::path& file) { execute(file, "CREATE TABLE scores(name, points)"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        core::TemporaryFolder place;
        const fs::path file = place.path() / "settings.db";
        damage.make(file);
        const std::optional<std::string> damaged = core::readFile(file);

        StoredSettings settings{place.path()};
        EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr("could not be read"),
                                                        HasSubstr("It is kept as " + file.string() + ".unreadable-1"),
                                                        HasSubstr("the game starts anew"))));
        EXPECT_TRUE(core::readFile(file.string() + ".unreadable-1") == damaged) << "the damaged file has changed";
        EXPECT_FALSE(settings.has("weapon1"));

        settings.setInt("fresh", 1);
        settings.commit();
        EXPECT_THAT(log.takeErrors(), IsEmpty());
        EXPECT_EQ(StoredSettings{place.path()}.getInt("fresh"), 1);
    }
}

TEST_F(StoredSettingsFile, ASecondCopyOfTheGameIsRefusedTheFolder) {
    const FolderLock first{folder.path()};
    EXPECT_FALSE(first.isHeldByAnother());
    {
        const FolderLock second{folder.path()};
        EXPECT_TRUE(second.isHeldByAnother());
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("already running with the data folder")));
    }
    const std::string child = inChildProcess([&](std::ostream& report) {
        const ErrorLog errors;
        report << FolderLock{folder.path()}.isHeldByAnother();
    });
    EXPECT_EQ(child, "1");
}

// Takes away the right to write to the folder, and gives it back.
class Lockout {
public:
    explicit Lockout(const fs::path& folder) : folder_(folder) {
        // The superuser may write anywhere, so it becomes somebody else for a while.
        if (geteuid() == 0) {
            isSuperuser_ = true;
            constexpr uid_t kNobody = 65534;
            chmod(folder.c_str(), 0755);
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
        Lockout lockout{folder.path()};
        app::Game game{{.dataFolder = folder.path()}};
        game.settings().setInt("new", 5);
        runFrames(game, 3);
        out << "kept " << game.settings().getInt("kept") << ", new " << game.settings().getInt("new") << "\n";
        out << "unchanged " << (core::readFile(file()) == before) << "\n";
        out << errors.lines() << "\n";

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
        runFrames(game, kFramesToARetry);
        out << "new " << game.settings().getInt("new") << ", unchanged " << (core::readFile(file()) == garbage) << "\n"
            << errors.lines() << "\n";
        lockout.end();
        runFrames(game, kFramesToARetry);
    });
    EXPECT_THAT(report, HasSubstr("new 5, unchanged 1\n"));
    EXPECT_THAT(report, HasSubstr(fmt::format("The saved progress in {} could not be read (file is not a database), "
                                              "and it cannot be set aside (the folder {} cannot be written).",
                                              file().string(), folder.path().string())));
    EXPECT_TRUE(core::readFile(file().string() + ".unreadable-1") == garbage) << "the garbage has changed";
    EXPECT_EQ(StoredSettings{folder.path()}.getInt("new"), 5);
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
        const rlim_t unlimited = limit.rlim_cur;

        app::Game game{{.dataFolder = folder.path()}};
        limit.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &limit);
        game.settings().setText("big", std::string(200000, 'b'));
        game.settings().setInt("kept", 8);
        runFrames(game, 3);
        game.setFocus(false);
        out << "in memory " << game.settings().getInt("kept") << " " << game.settings().getText("big").size() << "\n";
        const std::map<std::string, std::string> stored = rowsIn(file(), false);
        out << "in the file " << (stored.contains("kept") ? stored.at("kept") : "nothing") << " "
            << stored.contains("big") << "\n";
        out << errors.lines() << "\n";

        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        runFrames(game, kFramesToARetry);
        out << "trouble after: " << game.settings().trouble() << "\n";
    });
    EXPECT_THAT(report, HasSubstr("in memory 8 200000\nin the file integer:7 0\n"));
    EXPECT_THAT(report, HasSubstr(fmt::format("Progress cannot be saved to {} (", file().string())));
    EXPECT_THAT(report, HasSubstr("trouble after: \n"));
    const StoredSettings settings{folder.path()};
    EXPECT_EQ(settings.getInt("kept"), 8);
    EXPECT_EQ(settings.getText("big").size(), 200000u);
}

} // namespace
} // namespace storage
