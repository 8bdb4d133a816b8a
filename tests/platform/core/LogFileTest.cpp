/*
 * Logs through a log file while an older listener stands in for standard error, then checks what
 * ended up in the file and what got past it. The first test covers a file that opens, the second a
 * path where none can be made.
 */
#include "platform/core/LogFile.h"

#include "platform/core/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace core {
namespace {

using ::testing::ElementsAre;

// Reads the file as it is on disk now; one that cannot be opened gives an empty string.
std::string contents(const std::filesystem::path& path) {
    std::ifstream file{path};
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LogFile, KeepsEveryMessageAndLetsOnlyErrorsThroughWhileItExists) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "game.log";
    std::vector<std::string> passed; // What reaches standard error.
    const LogListener terminal{[&](LogLevel, std::string_view message) {
        passed.emplace_back(message);
        return false;
    }};
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the log opens. The expected contents lack it: opening starts the file over.
    std::ofstream{path} << "the run before\n";
    {
        const LogFile log{path};
        ASSERT_TRUE(log.isOpen());
        logInfo("All bots spawned team {}", 1);
        logWarning("LoadGameData");
        logError("the weapon model \"X\" could not be read");
        // Read while the log is still open, so every message must have reached the file by the
        // time its call returned.
        EXPECT_EQ(contents(path), "All bots spawned team 1\nwarning: LoadGameData\n"
                                  "error: the weapon model \"X\" could not be read\n");
    }
    logInfo("after the game");
    EXPECT_THAT(passed, ElementsAre("the weapon model \"X\" could not be read", "after the game"));
}

TEST(LogFile, LeavesTheLogOnStandardErrorWhereNoFileCanBeMade) {
    const TemporaryFolder folder;
    std::vector<std::string> passed;
    const LogListener terminal{[&](LogLevel, std::string_view message) {
        passed.emplace_back(message);
        return false;
    }};
    // Nobody creates the folder "missing", so the file cannot be made there.
    const LogFile log{folder.path() / "missing" / "game.log"};
    EXPECT_FALSE(log.isOpen());
    // An info message, which an open log file would have kept from the listener.
    logInfo("StartGame");
    EXPECT_EQ(passed.back(), "StartGame");
}

} // namespace
} // namespace core
