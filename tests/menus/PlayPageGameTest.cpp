// The play page's map cards in the real game: each names the team sizes that the choice of side will start from.
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Application.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

class PlayPage : public support::GameTest {
protected:
    // A finger on a picker's arrow of the choice of side.
    std::string tapOn(std::string_view picker, std::string_view arrow) {
        scene::Object* box = world().findByName(picker);
        scene::Object* button = box ? box->findChild(arrow) : nullptr;
        if (!button) return "expect text \"no such arrow\"\n";
        const core::Vec2 centre = button->get<ui::RectTransform>()->screenBounds().centre();
        const float height = static_cast<float>(world().system<window::Application>().screenSize().y);
        return fmt::format("down 1 {} {}\nup 1\nwait 0.2\n", centre.x, height - centre.y);
    }
};

TEST_F(PlayPage, TheMapCardsNameTheTeamSizesThatTheChoiceOfSideStartsFrom) {
    ASSERT_TRUE(play(fmt::format("{}tap HomePlay\nwait 1", rewards_tests::kFirstLaunchToTheMainMenu)));
    EXPECT_TRUE(play("expect text \"3 vs 3\"\nexpect no text \"5 vs 5\""));

    // The player chooses two against five before a match; the next launch's cards say so, in German too.
    ASSERT_TRUE(play("tap SnowYard\nuntil text \"CHOOSE YOUR SIDE\" 20\nwait 0.5"));
    ASSERT_TRUE(play(tapOn("Team1Size", "Decrease") + tapOn("Team2Size", "Increase") + tapOn("Team2Size", "Increase")));
    ASSERT_TRUE(play("tap Team1\nwait 1"));
    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 1\ntap HomePlay\nwait 1"));
    EXPECT_TRUE(play("expect text \"2 vs 5\"\nexpect no text \"3 vs 3\"\nexpect texts fit"));
}

// A map that the saved progress holds as newly unlocked is marked on its card and on the play page's button.
TEST_F(PlayPage, ANewlyUnlockedMapIsMarkedOnItsCardAndOnThePlayButton) {
    const auto markShownOn = [&](std::string_view holder) {
        const scene::Object* object = world().findByName(holder);
        const scene::Object* mark = object ? object->findChild("Badge") : nullptr;
        return mark && mark->isActive();
    };
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    EXPECT_FALSE(markShownOn("PLAY"));
    state::GlobalVars.mapsNewlyUnlockedArr = {"Morocco"};
    state::GlobalVars.SaveGameData();
    ASSERT_TRUE(play("wait 0.2"));
    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 1"));
    EXPECT_TRUE(markShownOn("PLAY"));
    ASSERT_TRUE(play("tap HomePlay\nwait 1\nexpect text \"!\""));
    EXPECT_TRUE(markShownOn("Morocco"));
    EXPECT_FALSE(markShownOn("District"));
}

} // namespace
