#include "platform/scene/World.h"
#include "support/GameTest.h"

namespace scenes::match {
namespace {

// The participant icons of one side that the screen shows now: those in the shown menu's header.
int shownIcons(scene::World& world, std::string_view side) {
    scene::Object* hud = world.findByName("RootUI");
    if (!hud) return -1;
    int shown = 0;
    const std::string row = std::string{side} + "Members";
    hud->walk(scene::Inactive::Skip, [&](scene::Object& object) {
        if (object.parent() && object.parent()->name() == row) ++shown;
        return true;
    });
    return shown;
}

class MatchHeader : public support::GameTest {};

// Once the round's fight starts, both sides' members stand beside the score.
TEST_F(MatchHeader, ShowsEachSidesParticipantsInTheRoundsFight) {
    ASSERT_TRUE(play("scene MatchYardRounds\nwait 1\ntap \"Team1\"\nwait 6\nexpect no text \"ROUND STARTS IN\""));
    EXPECT_GT(shownIcons(world(), "Team1"), 0);
    EXPECT_GT(shownIcons(world(), "Team2"), 0);
}

TEST_F(MatchHeader, ShowsEachSidesParticipantsInADeathmatch) {
    ASSERT_TRUE(play("scene MatchYardDeathMatch\nwait 1\ntap \"Team2\"\nwait 2"));
    EXPECT_GT(shownIcons(world(), "Team1"), 0);
    EXPECT_GT(shownIcons(world(), "Team2"), 0);
}

class KillFeed : public support::GameTest {};

// A player who is down in a round still sees the feed: their own death stands in it, and so does every kill while
// they watch the round go on.
TEST_F(KillFeed, StandsOverTheViewOfAPlayerWhoIsDown) {
    ASSERT_TRUE(play(R"(scene MatchYardRounds
wait 1
tap "Team1"
wait 6
expect no text "☠"
hurt player 1.5
wait 1
expect text "YOU ARE DOWN"
expect text "☠"
)"));
}

} // namespace
} // namespace scenes::match
