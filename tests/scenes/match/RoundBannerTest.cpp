#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "support/GameTest.h"
#include "support/Sparring.h"

namespace scenes::match {
namespace {

// A round game with one terrorist: the picker under "TERRORISTS" taken down to one, the counter-terrorists' side
// chosen, and the freeze time over.
constexpr std::string_view kOneEnemy = R"(scene MatchYardRounds
wait 1
down 1 840 296
up 1
down 1 840 296
up 1
down 1 840 296
up 1
down 1 840 296
up 1
tap "Team1"
until text "ROUND STARTS IN" 10
wait 6
)";

constexpr std::string_view kOneShot = R"(down 3 885 433
wait 0.05
up 3
wait 0.25
)";

class RoundBanner : public support::GameTest {
protected:
    core::Rect onScreen(std::string_view name) {
        const scene::Object* object = world().findByName(name);
        const auto* rect = object ? object->get<ui::RectTransform>() : nullptr;
        return rect ? rect->screenBounds() : core::Rect{};
    }
};

bool overlap(const core::Rect& a, const core::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The player who wins the round by shooting its last enemy reads the result, and beside it still the health, the
// ammunition and the weapon in hand: the banner covers none of them.
TEST_F(RoundBanner, TheRoundsResultLeavesTheReadoutsInView) {
    ASSERT_TRUE(play(kOneEnemy));
    support::Sparring enemy;
    ASSERT_TRUE(enemy.take(world(), "Team2"));
    for (int shot = 0; shot < 15 && !enemy.isDead(); ++shot) {
        enemy.standBeforeThePlayer();
        ASSERT_TRUE(play(kOneShot));
    }
    ASSERT_TRUE(enemy.isDead());
    ASSERT_TRUE(play("until text \"Counter Terrorists win!\" 10\nexpect texts fit"));
    const core::Rect banner = onScreen("CounterTerroristsWin");
    ASSERT_GT(banner.size().x, 0);
    for (const std::string_view readout : {"Health", "Ammo", "WeaponPicker", "WeaponBattlePoints", "KillFeed"}) {
        const core::Rect shown = onScreen(readout);
        ASSERT_GT(shown.size().x, 0) << readout << " shows";
        EXPECT_FALSE(overlap(banner, shown)) << "the banner covers " << readout;
    }
}

// At a deathmatch's end the player reads the board's column heads whole: the call that the time has ended has had
// its seconds over the fight, and gives way to the board.
TEST_F(RoundBanner, TheEndBoardsHeadsAreNotCoveredByTheResult) {
    ASSERT_TRUE(play(R"(scene MatchYardDeathMatch
wait 1
tap "Team1"
until text "Time Has Ended!" 400
until text "Close the board to see your results" 10
)"));
    for (const std::string_view head : {"Team1Head", "Team2Head"}) {
        const core::Rect shown = onScreen(head);
        ASSERT_GT(shown.size().x, 0) << head << " shows";
        const bool covered = world().findByName("TimeHasEnded") && overlap(onScreen("TimeHasEnded"), shown);
        EXPECT_FALSE(covered) << "the call covers " << head;
    }
    EXPECT_TRUE(play("expect no text \"Time Has Ended!\""));
}

} // namespace
} // namespace scenes::match
