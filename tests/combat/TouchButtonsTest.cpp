/*
 * Presses on-screen controls with simulated fingers and reads the result where the game would: in
 * the input registry, in the rig's activities or in the look value. The fixture spawns the player,
 * puts the touch manager on the canvas and runs a frame, and button() then adds controls as a test
 * needs them. Some answers are used up by being read, so tests that question the registry directly
 * first switch off the player's input relay, which would ask as well. The look tests feed drags in
 * by direct calls and need no finger.
 */
#include "combat/touch/TouchPadScrollRectController.h"
#include "combat/touch/UseTouchLookOnButton.h"
#include "combat/touch/zr_UIToggle.h"
#include "combat/touch/zr_UITouchButton_modified.h"
#include "platform/first_person/FirstPersonTest.h"
#include "platform/first_person/InputRegistry.h"
#include "platform/first_person/TouchLookArea.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/ui/Image.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using State = zr_UITouchButton_modified::zr_UIButtonState;

class TouchButtons : public first_person::FirstPersonTest {
protected:
    TouchButtons() {
        spawn();
        canvas->add<first_person::TouchUiManager>();
        runFrames(1);
    }

    // The default area has its middle at (1150, 150), the point where the tests put their fingers.
    // A frame runs once the action and event are set, so the button is ready for touches on
    // return.
    zr_UITouchButton_modified& button(std::string_view action, State event,
                                      core::Rect area = {{1100, 100}, {1200, 200}}) {
        scene::Object& object = box(action, area);
        object.add<ui::Image>();
        auto& made = object.add<zr_UITouchButton_modified>();
        made.Action = action;
        made.Event = event;
        runFrames(1);
        return made;
    }

    first_person::InputRegistry& registry() { return first_person::InputRegistry::of(world); }
};

TEST_F(TouchButtons, APressReadsAsDownForFiveFramesAndATouchTheUiDidNotPressIsIgnored) {
    zr_UITouchButton_modified& jump = button("Jump", State::OnPress);
    // Only this test asks, so that its questions count the frames.
    rig.hub->object().get<first_person::PlayerInputRelay>()->setEnabled(false);
    // A touch the UI never reported as a press.
    jump.TouchesBegan({7, {1150, 150}, {}});
    EXPECT_FALSE(jump.isHeld());

    input.fingerDown(1, {1150, 150});
    std::vector<bool> answers;
    // Each question follows one frame, so the answers cover frames one to ten after the press. The
    // finger stays down throughout: the change to false after the fifth comes from the count of
    // frames, not from a release.
    for (int frame = 0; frame < 10; ++frame) {
        runFrames(1);
        answers.push_back(registry().isDown("Jump"));
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, true, false, false, false, false, false}));
    EXPECT_FALSE(registry().isDown("Crouch")) << "it answers for its own action only";
    up(1);
    EXPECT_FALSE(jump.isHeld());
}

TEST_F(TouchButtons, AReleaseButtonThatMustStayInBoundsAnswersUpOnlyWhenLiftedOnIt) {
    zr_UITouchButton_modified& fire = button("Attack", State::OnRelease);
    fire.RequireStayInBounds = true;
    // The up answer comes once; only this test asks for it.
    rig.hub->object().get<first_person::PlayerInputRelay>()->setEnabled(false);
    // Several finger numbers, zero among them, show that the button follows whichever finger
    // pressed it.
    for (const input::FingerId finger : {0, 1, 5, 42}) {
        down(finger, {1150, 150});
        // The point (700, 300) lies well outside the button, whose left edge is at 1100.
        move(finger, {700, 300});
        up(finger);
        EXPECT_FALSE(registry().isUp("Attack")) << "slid off with finger " << finger;

        down(finger, {1150, 150});
        up(finger);
        EXPECT_TRUE(registry().isUp("Attack")) << "lifted on it with finger " << finger;
        // The question just above used up the answer, so a second one in the same frame gets
        // false.
        EXPECT_FALSE(registry().isUp("Attack")) << "once per release";
    }
}

TEST_F(TouchButtons, OnePressOfCrouchTogglesOnceAndASecondStandsUp) {
    button("Crouch", State::OnPress);
    auto* relay = rig.hub->object().get<first_person::PlayerInputRelay>();
    ASSERT_NE(relay, nullptr);
    down(1, {1150, 150});
    // Eight frames outlast the five for which a press reads as down, so a relay that toggled on
    // every down frame would flip more than once here.
    runFrames(8);
    up(1);
    runFrames(10);
    EXPECT_TRUE(relay->crouching);
    EXPECT_TRUE(rig.hub->Crouch.isActive());
    down(1, {1150, 150});
    up(1);
    // The stance is given time to change before the activity is read.
    runFrames(30);
    EXPECT_FALSE(relay->crouching);
    EXPECT_FALSE(rig.hub->Crouch.isActive());
}

TEST_F(TouchButtons, HoldingFireKeepsTheAttackOnUntilTheFingerLifts) {
    button("Attack", State::OnHold);
    down(1, {1150, 150});
    runFrames(20);
    EXPECT_TRUE(rig.hub->Attack.isActive());
    up(1);
    runFrames(1);
    EXPECT_FALSE(rig.hub->Attack.isActive());
}

TEST_F(TouchButtons, TheToggleFlipsAndShowsItsCheckmarkWhileOn) {
    scene::Object& object = box("Toggle", {{100, 500}, {180, 580}});
    object.add<ui::Image>();
    scene::Object& mark = box("Checkmark", {{0, 0}, {40, 40}}, &object);
    auto& toggle = object.add<zr_UIToggle>();
    toggle.Checkmark = &mark;
    int changes = 0;
    toggle.ChangeControl.subscribe(&toggle, [&](first_person::TouchControl&) { ++changes; });
    runFrames(1);
    // The toggle starts switched on, so the first tap below turns it off and the second turns it
    // on again, which makes two changes.
    EXPECT_TRUE(mark.isActiveSelf());
    down(1, {140, 540});
    up(1);
    EXPECT_FALSE(toggle.State);
    EXPECT_FALSE(mark.isActiveSelf());
    down(1, {140, 540});
    up(1);
    EXPECT_TRUE(toggle.State);
    EXPECT_TRUE(mark.isActiveSelf());
    EXPECT_EQ(changes, 2);
}

TEST_F(TouchButtons, TheLookAreaGlidesToTheDragTimesTheSensitivityAndStopsAfterTwoFramesWithoutOne) {
    scene::Object& pad = box("Pad", {{600, 0}, {1280, 720}});
    pad.add<ui::Image>();
    auto& look = pad.add<first_person::TouchLookArea>();
    runFrames(1);
    EXPECT_EQ(look.GetLook("Horizontal"), 0);
    // A tenth of the screen's width at the default sensitivity of 130.
    const float tenth = static_cast<float>(support::UiTest::kScreen.x) / 10;
    // A single call gives only part of the final value, because the look glides towards its
    // target.
    look.makeTouchMove({tenth, 0});
    const float first = look.GetLook("Mouse X");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 13) << "smoothed, not a jump";
    for (int step = 0; step < 30; ++step)
        look.makeTouchMove({tenth, 0});
    // A tenth of the width times 130 is 13, whatever the width. The repeated calls bring the glide
    // to within a thousandth of it.
    EXPECT_NEAR(look.GetLook("Mouse X"), 13, 1e-3f);
    // Without a drag the value holds for two frames and falls to zero on the third, so a short gap
    // between touch events does not stop the turn.
    runFrames(2);
    EXPECT_NEAR(look.GetLook("Mouse X"), 13, 1e-3f);
    runFrames(1);
    EXPECT_EQ(look.GetLook("Mouse X"), 0);
}

TEST_F(TouchButtons, ThePadsFirstStepOnlyTakesHoldAndLaterStepsReachTheLookScaled) {
    scene::Object& pad = box("Pad", {{600, 0}, {1280, 720}});
    pad.add<ui::Image>();
    auto& look = pad.add<first_person::TouchLookArea>();
    auto& scroll = pad.add<TouchPadScrollRectController>();
    scroll.zr_UITouchLookInst = &look;
    runFrames(1);
    // The first drag after a touch only marks where the finger took hold. Passing it on would make
    // the view jump, so the look must still be zero.
    scroll.OnDrag({50, 40});
    EXPECT_EQ(look.lookVector(), core::Vec2{});
    // Repeating one step lets the smoothing settle; the result is the look of a single step, not
    // the sum of thirty.
    for (int step = 0; step < 30; ++step)
        scroll.OnDrag({64, 72});
    const core::Vec2 screen{support::UiTest::kScreen};
    EXPECT_NEAR(look.lookVector().x, 64 / screen.x * 130, 1e-3f);
    // Vertical movement is cut to 0.15 of its size before scaling. On a 1280 x 720 screen, 72
    // becomes 10.8 and gives 1.95, while the 64 across gives 6.5.
    EXPECT_NEAR(look.lookVector().y, 72 * 0.15f / screen.y * 130, 1e-3f);
    scroll.OnDrop();
    EXPECT_EQ(scroll.contentPosition(), core::Vec2{});
}

TEST_F(TouchButtons, EachButtonsLookSettingSwapsThePlainButtonForTheLookPadOverIt) {
    using Kind = UseTouchLookOnButton::InGameButton;
    auto& vars = state::GlobalVars;
    const std::array<std::pair<Kind, bool*>, 4> settings{{{Kind::Attack, &vars.attackButtonUseLook},
                                                          {Kind::BombC4, &vars.bombC4ButtonUseLook},
                                                          {Kind::Jump, &vars.jumpButtonUseLook},
                                                          {Kind::Crouch, &vars.crouchButtonUseLook}}};
    zr_UITouchButton_modified& plain = button("Attack", State::OnHold);
    // The pad is a child of the button's object, so the swap has to disable the button component
    // alone; switching off the whole object would hide the pad with it.
    scene::Object& pad = box("Pad", {{0, 0}, {100, 100}}, &plain.object());
    auto& choice = plain.object().add<UseTouchLookOnButton>();
    choice.buttonObject = &plain;
    choice.TouchPadObject = &pad;
    // One button and pad serve all four kinds, since the kind only selects which global setting is
    // read. Each setting is put back after its check, so the next kind starts from the values it
    // found.
    for (const auto& [kind, setting] : settings) {
        for (const bool look : {true, false}) {
            const bool before = *setting;
            *setting = look;
            choice.inGameButtonType = kind;
            // Switching the component off and on makes it read the setting and the kind again, as
            // both changed after it was added.
            choice.setEnabled(false);
            choice.setEnabled(true);
            EXPECT_EQ(plain.isEnabled(), !look) << static_cast<int>(kind);
            EXPECT_EQ(pad.isActiveSelf(), look) << static_cast<int>(kind);
            *setting = before;
        }
    }
}

} // namespace
} // namespace combat
