/*
 * Runs the driver's text commands against a small scene and checks both the taps that land and the
 * report when one cannot. The scene holds a labelled button that counts its clicks and a full-size
 * panel that can lie over it. SetUp only registers the scene; the script's scene command builds
 * it.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace drive {
namespace {

using testing::HasSubstr;

struct Presses : core::Tracked {
    int play = 0;
};

// A menu with a Play button and, while `covered`, a panel over it.
class UiCommands : public support::GameTest {
protected:
    void SetUp() override {
        // The builder reads `covered` when the scene is loaded, so a test must set it before
        // playing the scene command.
        world().registry().addScene("Probe", [this](scene::World& world) {
            scene::Object& root = world.create("Canvas");
            root.add<ui::RectTransform>();
            root.add<ui::Canvas>();
            scene::Object& play = world.create("PlayButton", &root);
            play.add<ui::RectTransform>().setSizeDelta({240, 80});
            play.add<ui::Image>();
            play.add<ui::Button>().onClick.subscribe(&presses, [this] { ++presses.play; });
            scene::Object& label = world.create("Label", &play);
            label.add<ui::RectTransform>().fillParent();
            label.add<ui::Text>().setText("<b>Play</b>");
            scene::Object& cover = world.create("Curtain", &root);
            cover.add<ui::RectTransform>().fillParent();
            cover.add<ui::Image>();
            cover.setActive(covered); // NOLINT(clang-analyzer-core.NullDereference): the fixture outlives the scene
        });
    }

    Presses presses;
    bool covered = false;
};

TEST_F(UiCommands, TapsReachTheWidgetThroughTheRealInputRoad) {
    // The label's markup is not part of the text that scripts match. One tap finds the button by
    // its label and the other by its object name, hence two presses.
    ASSERT_TRUE(play("scene Probe\nexpect text \"Play\"\nexpect no text \"<b>\"\ntap \"Play\"\ntap PlayButton"));
    EXPECT_EQ(presses.play, 2);

    // Fingers by pixel from the top left: the button sits in the middle of the 1280 x 720 screen.
    ASSERT_TRUE(play("down 7 640 360\nup 7\ndown 8 10 10\nup 8"));
    // The button spans 520 to 760 across and 320 to 400 down, so finger 7 hits it and finger 8 at
    // (10, 10) misses: one more press, not two.
    EXPECT_EQ(presses.play, 3);
    ASSERT_TRUE(play("texts\nmonkey 3"));
    EXPECT_THAT(output.str(), HasSubstr("Play\n"));
}

TEST_F(UiCommands, ATapFailsWhenSomethingCoversTheWidget) {
    covered = true;
    EXPECT_FALSE(driver().run("scene Probe\ntap \"Play\""));
    EXPECT_THAT(output.str(), HasSubstr("\"Curtain\" covers it"));
    // A covered label still counts as visible in the report, although a tap cannot reach it.
    EXPECT_THAT(output.str(), HasSubstr("visible texts:\n  Play"));
    EXPECT_EQ(presses.play, 0);
    EXPECT_FALSE(driver().run("until text \"Settings\" 0.5"));
}

} // namespace
} // namespace drive
