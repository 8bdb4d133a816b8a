/*
 * Sends fingers, typed text and keys to buttons, toggles, sliders and an input field, and checks
 * the presses, clicks and change events that come of them. Each test builds its controls and runs
 * a frame before the first touch, so that they are laid out and can be hit. Button clicks gather
 * in clicks.names for the whole test, so later expectations list the earlier clicks as well.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/UiTest.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public support::UiTest {};

TEST_F(Controls, ThreeFingersInOneFramePressThreeControlsAndEachIsReleasedOnItsOwn) {
    Button& fire = button("Fire", {{100, 100}, {200, 200}});
    Button& jump = button("Jump", {{300, 100}, {400, 200}});
    Button& reload = button("Reload", {{500, 100}, {600, 200}});
    runFrames(1);

    // These go straight to the input with a single runFrames() after them, so all three fingers
    // arrive in one frame.
    input.fingerDown(1, {150, 150});
    input.fingerDown(2, {350, 150});
    input.fingerDown(3, {550, 150});
    runFrames(1);
    EXPECT_TRUE(fire.isPressed());
    EXPECT_TRUE(jump.isPressed());
    EXPECT_TRUE(reload.isPressed());

    up(2);
    EXPECT_TRUE(fire.isPressed());
    EXPECT_FALSE(jump.isPressed());
    EXPECT_TRUE(reload.isPressed());
    // The click comes with the release, not the press, so the names follow the order in which the
    // fingers lift: 2, 3, 1.
    EXPECT_THAT(clicks.names, ElementsAre("Jump"));

    up(3);
    up(1);
    EXPECT_FALSE(fire.isPressed());
    EXPECT_FALSE(reload.isPressed());
    EXPECT_THAT(clicks.names, ElementsAre("Jump", "Reload", "Fire"));
}

TEST_F(Controls, WhatCoversAControlTakesThePressUnlessItsGroupLetsThePointerThrough) {
    button("Play", {{100, 100}, {300, 200}});
    scene::Object& cover = box("Cover", {{0, 0}, {400, 400}});
    cover.add<Image>();
    runFrames(1);

    down(1, {200, 150});
    up(1);
    EXPECT_THAT(clicks.names, IsEmpty());
    // The cover has no button, but its Image is hit first and so keeps the press from the one
    // below.
    EXPECT_EQ(ui.hitAt({200, 150}).graphic->object().name(), "Cover");

    cover.add<CanvasGroup>().setBlocksInput(false);
    down(1, {200, 150});
    up(1);
    EXPECT_THAT(clicks.names, ElementsAre("Play"));

    // A finger that slides off before it lifts clicks nothing.
    down(1, {200, 150});
    move(1, {700, 500});
    up(1);
    // Still the one click from the press before.
    EXPECT_THAT(clicks.names, ElementsAre("Play"));
}

TEST_F(Controls, AGroupThatIsNotInteractableMakesItsControlsUnpressableButStillBlocks) {
    scene::Object& panel = box("Panel", {{0, 0}, {640, 720}});
    button("Buy", {{100, 100}, {300, 200}}, &panel);
    auto& group = panel.add<CanvasGroup>();
    group.setInteractable(false);
    runFrames(1);

    down(1, {200, 150});
    up(1);
    EXPECT_THAT(clicks.names, IsEmpty());
    // The pointer still finds the button as its target; only the press is refused, so nothing
    // behind the panel gets it either.
    EXPECT_EQ(ui.hitAt({200, 150}).pressTarget->name(), "Buy");

    group.setInteractable(true);
    down(1, {200, 150});
    up(1);
    EXPECT_THAT(clicks.names, ElementsAre("Buy"));
}

TEST_F(Controls, TogglesAndSlidersRaiseTheirChangeWhenSetFromCodeToo) {
    auto& toggle = box("Sound", {{0, 0}, {100, 100}}).add<Toggle>();
    auto& slider = box("Sensitivity", {{200, 0}, {600, 50}}).add<Slider>();
    std::vector<std::string> heard;
    toggle.onValueChanged.subscribe(&clicks, [&](bool on) { heard.push_back(fmt::format("toggle {}", on)); });
    slider.onValueChanged.subscribe(&clicks, [&](float value) { heard.push_back(fmt::format("slider {}", value)); });
    slider.object().add<Image>();
    toggle.object().add<Image>();
    slider.setRange(0, 10);
    slider.setWholeNumbers(true);
    runFrames(1);

    // Of these five calls three are heard: the first switch to true, 3.4 rounded to 3, and 42 held
    // to the range's end at 10. The silent call turns the toggle off again, so that the tap below
    // can report true once more.
    toggle.setIsOn(true);
    toggle.setIsOn(true); // No change, no event.
    slider.setValue(3.4f);
    slider.setValue(42);
    toggle.setIsOnWithoutNotify(false);
    EXPECT_THAT(heard, ElementsAre("toggle true", "slider 3", "slider 10"));

    // The player's hands give the same events: a tap on the toggle, a drag to the slider's middle.
    heard.clear();
    down(1, {50, 50});
    up(1);
    // The slider spans x 200 to 600 for 0 to 10. A press at 590 means 9.75, which rounds to the 10
    // it already has and raises nothing; 400 is the middle and gives 5.
    down(2, {590, 25});
    move(2, {400, 25});
    up(2);
    EXPECT_THAT(heard, ElementsAre("toggle true", "slider 5"));
}

TEST_F(Controls, AnInputFieldTakesTypedTextAsItIsUpToItsLimit) {
    scene::Object& object = box("Name", {{0, 0}, {400, 60}});
    object.add<Image>();
    scene::Object& label = box("Label", {{0, 0}, {400, 60}}, &object);
    auto& text = label.add<Text>();
    auto& field = object.add<InputField>();
    field.setTextComponent(&text);
    // The limit counts characters, not bytes: the Cyrillic letters take two bytes each in UTF-8.
    // "<b>Жора" is seven, the dropped line break does not count, and the "<" after it is the
    // eighth.
    field.setCharacterLimit(8);
    std::vector<std::string> ended;
    field.onEndEdit.subscribe(&clicks, [&](const std::string& name) { ended.push_back(name); });
    runFrames(1);

    down(1, {200, 30});
    up(1);
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(input.wantsTextEntry);
    input.textTyped("<b>Жора\n</b>xyz");
    runFrames(1);
    // The key goes down and is let go a frame later, so it takes away one character.
    input.keyChanged(input::Key::Backspace, true);
    runFrames(1);
    input.keyChanged(input::Key::Backspace, false);
    input.keyChanged(input::Key::Enter, true);
    runFrames(2);
    EXPECT_FALSE(field.isFocused());
    // The line break is dropped, the eighth character is the last kept, and the backspace takes it away.
    EXPECT_EQ(field.text(), "<b>Жора");
    // Enter ends the edit, and the listener hears once, with the final text.
    EXPECT_THAT(ended, ElementsAre("<b>Жора"));
    EXPECT_EQ(text.plainText(), "<b>Жора") << "typed markup is shown, not obeyed";
}

} // namespace
} // namespace ui
