/*
 * Plays text commands against a running game and checks what they leave in the settings database,
 * the window's focus and the clock.
 */
#include "platform/window/Application.h"
#include "support/GameTest.h"
#include "support/StoredRows.h"

namespace drive {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class WorldCommands : public support::GameTest {
protected:
    std::filesystem::path file() const { return folder.path() / "settings.db"; }
};

TEST_F(WorldCommands, EachFrameCommitsTheSettingsAndLosingFocusBringsThemIntoTheMainFile) {
    driver().game().settings().setInt("GameLaunchedNum", 3);
    ASSERT_TRUE(play("frames 1"));
    EXPECT_THAT(support::storedRows(file()), Contains(Pair("GameLaunchedNum", "integer:3")));
    // With false the read must not find the row yet: the frame has committed it, but it reaches
    // the main file when focus is lost.
    EXPECT_THAT(support::storedRows(file(), false), Not(Contains(Pair("GameLaunchedNum", "integer:3"))));

    ASSERT_TRUE(play("focus lost"));
    EXPECT_FALSE(driver().game().world().system<window::Application>().hasFocus());
    EXPECT_THAT(support::storedRows(file(), false), Contains(Pair("GameLaunchedNum", "integer:3")));
    ASSERT_TRUE(play("focus gained"));
    EXPECT_TRUE(driver().game().world().system<window::Application>().hasFocus());

    // No frame runs after this change, so shutdown itself has to store the 4 and bring it into the
    // main file.
    driver().game().settings().setInt("GameLaunchedNum", 4);
    EXPECT_TRUE(driver().game().shutdown());
    EXPECT_THAT(support::storedRows(file(), false), Contains(Pair("GameLaunchedNum", "integer:4")));
}

TEST_F(WorldCommands, TheClockMovesBothWaysAndAMistakeNamesItsLine) {
    // The net move is 90 - 30.5 = 59.5 s, and the stamp shows whole seconds, hence 59.
    ASSERT_TRUE(play("clock +90\nclock -30.5"));
    EXPECT_EQ(core::toTimeStampText(driver().game().clock().now()), "2026-03-01T12:00:59Z");
    EXPECT_FALSE(play("frames 1\nfocus away"));
    EXPECT_THAT(output.str(), HasSubstr("line 2: focus away\nfailed: expected gained or lost"));
}

} // namespace
} // namespace drive
