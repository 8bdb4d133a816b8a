/*
 * Plays clips written as JSON on interface objects, through a ClipPlayer and through an Animator
 * with a controller, and compares the components' values and the screen with the keys. The fixture
 * adds the AnimationSystem to the world; each runFrames() then moves the clips on and brings
 * layout and overlay up to date, so values are read only after it. Both clips last one second and
 * run evenly between two keys, which makes a time in seconds equal to the fraction of the way.
 */
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Data.h"
#include "platform/ui/CanvasGroup.h"
#include "support/UiTest.h"

namespace ui {
namespace {

using testing::FloatNear;

// Unsound data fails the test under the clip's name, but EXPECT does not stop, so the clip is
// returned all the same and the caller goes on with it.
animation::ClipRef clip(std::string_view name, std::string_view json) {
    const core::Data data = core::Data::parse(json, std::string{name});
    auto made = std::make_shared<const animation::Clip>(animation::Clip::parse(data, std::string{name}));
    EXPECT_TRUE(data.isSound()) << name;
    return made;
}

class AnimatedUi : public support::UiTest {
protected:
    AnimatedUi() { world.addSystem<animation::AnimationSystem>(); }

    // The alpha of the overlay's most opaque vertex, as the screen shows it.
    std::uint8_t shownAlpha() {
        // Starting from zero makes an overlay with no vertices count as fully transparent.
        std::uint8_t most = 0;
        for (const render::OverlayVertex& vertex : ui.overlay().vertices)
            most = std::max(most, vertex.color.a);
        return most;
    }
};

TEST_F(AnimatedUi, AClipFadesAGroupTintsAndFillsItsGraphicsAndSlidesAndGrowsALabel) {
    scene::Object& panel = box("Panel", {{100, 100}, {500, 300}});
    auto& group = panel.add<CanvasGroup>();
    auto& bar = panel.add<Image>();
    bar.setType(Image::Type::Filled);
    scene::Object& label = box("Label", {{0, 0}, {200, 50}}, &panel);
    auto& text = label.add<Text>();
    text.setText("Kills");
    auto& rect = *label.get<RectTransform>();

    auto& player = panel.add<animation::ClipPlayer>();
    // Without this the clip could start by itself, and the check for full opacity before play()
    // would not hold.
    player.playAutomatically = false;
    // A key is its time followed by the values, so [1, 100, 20] means x 100 and y 20 at one
    // second. Tracks without a path act on the panel that holds the player, the others on its
    // child named Label; that is how "color" can tint the bar and the text separately.
    player.addClip(clip("open", R"({"length": 1, "tracks": [
        {"property": "alpha", "keys": [[0, 0], [1, 1]]},
        {"property": "fillAmount", "keys": [[0, 0], [1, 0.5]]},
        {"property": "color", "keys": [[0, 1, 1, 1, 1], [1, 1, 0, 0, 1]]},
        {"path": "Label", "property": "color", "keys": [[0, 0, 0, 1, 1], [1, 0, 1, 0, 1]]},
        {"path": "Label", "property": "anchoredPosition", "keys": [[0, 0, 0], [1, 100, 20]]},
        {"path": "Label", "property": "sizeDelta", "keys": [[0, 200, 50], [1, 300, 50]]},
        {"path": "Label", "property": "localScale", "keys": [[0, 1, 1, 1], [1, 2, 2, 1]]}]})"));
    runFrames(1);
    EXPECT_EQ(shownAlpha(), 255);

    ASSERT_TRUE(player.play("open"));
    // One millisecond into the fade the alpha is 0.001, which is about 0.26 of 255.
    runFrames(1, 0.001f);
    EXPECT_LT(shownAlpha(), 5) << "the fade starts from nothing on screen";

    // Thirty frames add half a second, so the clip stands at 0.501: alpha 0.501, fill 0.2505,
    // green 0.499 and x 50.1. The tolerances cover that extra millisecond, and 0.501 of 255 is
    // about 128 on screen.
    runFrames(30, 1.0f / 60);
    EXPECT_THAT(group.alpha(), FloatNear(0.5f, 0.02f));
    EXPECT_THAT(bar.fillAmount(), FloatNear(0.25f, 0.01f));
    EXPECT_THAT(bar.color().g, FloatNear(0.5f, 0.02f));
    EXPECT_THAT(text.color().b, FloatNear(0.5f, 0.02f));
    EXPECT_THAT(rect.anchoredPosition().x, FloatNear(50, 1));
    EXPECT_NEAR(shownAlpha(), 128, 8);

    // This runs well past the end, where the last keys must hold exactly, so the checks below use
    // equality.
    runFrames(60);
    EXPECT_EQ(group.alpha(), 1);
    EXPECT_EQ(bar.fillAmount(), 0.5f);
    EXPECT_EQ(text.color(), (core::Color{0, 1, 0, 1}));
    EXPECT_EQ(bar.color(), (core::Color{1, 0, 0, 1}));
    // Slid by (100, 20), 300 wide and twice the size about its bottom left pivot, as laid out on screen.
    EXPECT_EQ(rect.screenBounds(), (core::Rect{{200, 120}, {800, 220}}));
    EXPECT_EQ(shownAlpha(), 255);
}

TEST_F(AnimatedUi, ASideBarLabelsStatePlaysBackwardsAndForwardsByItsDirection) {
    scene::Object& label = box("HomeLabel", {{0, 400}, {200, 60}});
    label.add<Text>().setText("Home");
    auto& rect = *label.get<RectTransform>();

    // The state's speed is taken from the Direction parameter, so setting that to -1 plays the
    // same clip backwards.
    const core::Data data =
        core::Data::parse(R"({"floats": {"Direction": 1}, "layers": [{"default": "sideBarButtonAnim",
        "states": [{"name": "sideBarButtonAnim", "clip": "slide", "speedParameter": "Direction"}]}]})",
                          "sideBar");
    const auto slide = clip("slide", R"({"length": 1, "tracks": [
        {"property": "anchoredPosition", "keys": [[0, 0, 400], [1, 100, 400]]}]})");
    // The lookup returns the one slide clip whatever name the controller asks for.
    auto controller = std::make_shared<const animation::AnimatorController>(
        animation::AnimatorController::parse(data, [&](std::string_view) { return slide; })); // NOLINT
    ASSERT_TRUE(data.isSound());
    auto& animator = label.add<animation::Animator>();
    // Unscaled time keeps the label moving when the time scale is set to zero below.
    animator.updateMode = animation::UpdateMode::UnscaledTime;
    animator.setController(controller);

    runFrames(90);
    EXPECT_EQ(rect.anchoredPosition(), (core::Vec2{100, 400})) << "forwards to the end, where it stays";

    // Back to the home page: from 0.4 of the way, backwards to the start, while the game itself is paused.
    world.time().setScale(0);
    animator.setFloat("Direction", -1);
    // Starting at 0.4 puts x at 40. The one millisecond played next takes off only 0.1, and the
    // twelve frames after it, 0.2 seconds, bring x to about 20.
    animator.play("sideBarButtonAnim", -1, 0.4f);
    runFrames(1, 0.001f);
    EXPECT_THAT(rect.anchoredPosition().x, FloatNear(40, 0.5f));
    EXPECT_THAT(rect.screenBounds().min.x, FloatNear(40, 0.5f)) << "the screen follows the animated position";
    EXPECT_LT(animator.currentState().speed, 0);
    runFrames(12);
    EXPECT_THAT(rect.anchoredPosition().x, FloatNear(20, 0.5f));
    // A full second backwards is more than the way left, so the state has to stop at the start and
    // not go below zero.
    runFrames(60);
    EXPECT_EQ(rect.anchoredPosition().x, 0);

    // Leaving it: the current state plays on forwards from where it stands.
    animator.setFloat("Direction", 1);
    animator.play("sideBarButtonAnim");
    // Half a second forwards from the start, where the backwards run ended, gives x 50.
    runFrames(30);
    EXPECT_THAT(rect.anchoredPosition().x, FloatNear(50, 1));
    EXPECT_TRUE(animator.currentState().isName("sideBarButtonAnim"));
}

} // namespace
} // namespace ui
