/*
 * Feeds option words to a real `CommandLine` and checks both outcomes: good options fill the
 * `Environment` and give no status, while bad ones give status 2. Both tests go through `parse`,
 * which sets up the options and keeps printed messages out of the test log.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The options of talmorix-drive, which has all that the programs share.
std::optional<int> parse(Environment& environment, std::vector<const char*> words) {
    CommandLine commandLine{"talmorix-drive", "test"};
    commandLine.addSurroundings(environment);
    commandLine.addSeed(environment);
    commandLine.addNow(environment);
    // Parsing expects the program's name as the first word, as in `argv`, so the cases can leave
    // it out.
    words.insert(words.begin(), "talmorix-drive");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const std::optional<int> status = commandLine.parse(static_cast<int>(words.size()), words.data());
    // Both captures must end before returning, because GoogleTest allows one capture of a stream
    // at a time and the refusal test calls this repeatedly.
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return status;
}

TEST(CommandLine, SurroundingsSeedAndClockReachTheEnvironment) {
    Environment environment;
    ASSERT_EQ(parse(environment, {"--data-dir", "/tmp/somewhere", "--size", "1024x768", "--seed", "42", "--now",
                                  "2026-03-01T17:05:00Z", "--service", "https://127.0.0.1:8443"}),
              std::nullopt);
    EXPECT_EQ(environment.dataFolder, "/tmp/somewhere");
    EXPECT_EQ(environment.screenSize, (core::IVec2{1024, 768}));
    EXPECT_EQ(environment.seed, 42u);
    EXPECT_EQ(environment.clock.now(), core::parseTimeStampText("2026-03-01T17:05:00Z"));
    EXPECT_EQ(environment.serviceUrl, "https://127.0.0.1:8443");
}

TEST(CommandLine, AMistakeIsRefusedWithTheUsageStatus) {
    // The first entry spells out `std::vector` because the plain braces after it take their type
    // from it. `100x100` is well formed, so it shows that the values are checked too.
    for (const std::vector<const char*>& words : {std::vector{"--size", "1280"},
                                                  {"--size", "100x100"},
                                                  {"--size", "1280x720x3"},
                                                  {"--size", "widexhigh"},
                                                  {"--now", "yesterday"},
                                                  {"--seed", "many"},
                                                  {"--seed", "-3"},
                                                  {"--data-dir"},
                                                  {"--colour", "blue"}}) {
        Environment environment;
        EXPECT_EQ(parse(environment, words), 2) << words.front() << " " << words.back();
    }
}

} // namespace
} // namespace app
