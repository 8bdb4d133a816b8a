/*
 * Builds the settings rows out of kit parts and connects each control to what displays it. In the
 * toggle row a SwitchLook gets the toggle, the track and the knob; in the slider row a representer
 * listens to the slider and writes the value label. The arrow switcher has no such link: its
 * caller binds both arrows and updates the text. Toggle and slider rows carry a transparent image
 * as their touch area, while the switcher relies on its two buttons. The slider row is taller than
 * the others by Theme::space(1).
 */
#include "scenes/kit/Controls.h"

#include "menus/SmallWidgets.h"
#include "scenes/kit/ClickOnTap.h"
#include "scenes/kit/SwitchLook.h"

namespace scenes::kit {
namespace {

constexpr core::Vec2 kTrackSize{56, 32};
constexpr float kKnob = 24;
constexpr float kValueWidth = 64;
constexpr float kSliderRowHeight = Theme::touchTarget + Theme::space(1);
constexpr float kTrackArea = 28;
constexpr float kTrackThickness = 6;

scene::Object& row(scene::Object& parent, std::string_view name, float width) {
    scene::Object& object = uiObject(parent, name);
    setPreferredSize(object, {width, Theme::touchTarget});
    return object;
}

// A transparent graphic over the whole row, so that a finger anywhere on it reaches the control.
void takeTheFinger(scene::Object& object) { object.add<ui::Image>().setColor(core::kClear); }

} // namespace

ToggleParts toggleRow(scene::Object& parent, std::string_view name, std::string_view text, bool on, float width) {
    scene::Object& object = row(parent, name, width);
    takeTheFinger(object);
    auto& toggle = object.add<ui::Toggle>();
    // The starting state is set without notifying and before SwitchLook receives the toggle, so
    // building a row does not count as a change.
    toggle.setIsOnWithoutNotify(on);
    ui::Text& label = labelChild(object, "Label", text, {.face = Face::Sentence, .wraps = true},
                                 {.right = kTrackSize.x + Theme::space(2)});

    scene::Object& track = uiObject(object, "Track");
    placeAt(track, {1, 0.5f}, {}, kTrackSize);
    ui::Image& trackShape = shape(track, Theme::line);
    scene::Object& knob = uiObject(track, "Knob");
    // A knob of 24 in a track 32 high leaves 4 above and below, and the offset of 4 gives it the
    // same margin at the left.
    auto& knobRect = placeAt(knob, {0, 0.5f}, {4, 0}, {kKnob, kKnob});
    shape(knob, Theme::text, Theme::corner - 2);

    object.add<SwitchLook>().setParts(toggle, trackShape, knobRect);
    object.add<ClickOnTap>();
    return {object, toggle, label};
}

SliderParts sliderRow(scene::Object& parent, std::string_view name, std::string_view text, float min, float max,
                      float value, bool wholeNumbers, float width) {
    // The label and the value stand above the track, so that both keep the full type size on a narrow column; the
    // whole row is the slider, so that a finger anywhere on it sets the value.
    scene::Object& object = uiObject(parent, name);
    setPreferredSize(object, {width, kSliderRowHeight});
    takeTheFinger(object);
    auto& slider = object.add<ui::Slider>();
    // All three tints are equal, so pressing or disabling the slider does not tint it differently.
    slider.setTints({.normal = core::kWhite, .pressed = core::kWhite, .disabled = core::kWhite});
    ui::Text& label =
        labelChild(object, "Label", text, {.face = Face::Sentence}, {.right = kValueWidth, .bottom = kTrackArea});
    ui::Text& shown = labelChild(object, "Value", "", {.face = Face::Title, .horizontal = text::HorizontalAlign::Right},
                                 {.left = width - kValueWidth, .bottom = kTrackArea});
    // Ties the value to the row's right edge in place of the left inset computed from the width.
    // The box then stays 64 wide if a layout stretches the row: with the inset of 336 from a 400
    // row, a row of 500 would give it 164.
    shown.object().get<ui::RectTransform>()->setAnchors({1, 0}, {1, 1});
    shown.object().get<ui::RectTransform>()->setOffsets({-kValueWidth, kTrackArea}, {0, 0});

    scene::Object& area = uiObject(object, "TrackArea");
    alongBottom(area, kTrackArea);
    scene::Object& track = uiObject(area, "Track");
    auto& trackRect = track.getOrAdd<ui::RectTransform>();
    trackRect.setAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the area's width, so the width delta is 0; the height is the plain
    // thickness, as both vertical anchors are at the middle.
    trackRect.setSizeDelta({0, kTrackThickness});
    shape(track, Theme::line, kTrackThickness / 2);
    scene::Object& fillObject = uiObject(track, "Fill");
    auto& fillRect = fill(fillObject);
    shape(fillObject, Theme::text, kTrackThickness / 2);

    scene::Object& handle = uiObject(area, "Handle");
    auto& handleRect = handle.getOrAdd<ui::RectTransform>();
    handleRect.setPivot({0.5f, 0.5f});
    // The height is a difference from the area's height, for a handle stretched over it: 24 - 28 =
    // -4, and 28 - 4 gives 24 again, as high as it is wide. A plain 24 would make it 52 high.
    handleRect.setSizeDelta({kKnob, kKnob - kTrackArea});
    auto& knob = handle.add<ui::VectorShape>();
    knob.setColor(Theme::text);
    knob.addCircle({0.5f, 0.5f}, 0.5f);

    slider.setFill(&fillRect);
    slider.setHandle(&handleRect);
    // The range and the whole-number rule come before the value, so that the value is taken under
    // them and not under the slider's initial limits.
    slider.setRange(min, max);
    slider.setWholeNumbers(wholeNumbers);
    auto& represented = object.addConfigured<menus::SliderWithValueRepresenter>([&](auto& representer) {
        representer.sliderObject = slider;
        representer.valueText = shown;
        representer.isWholeNumSlider = wholeNumbers;
    });
    slider.onValueChanged.subscribe(&represented, &menus::SliderWithValueRepresenter::onSliderValueChanged);
    slider.setValue(value);
    // Fills the label directly, since it was made without text and setValue need not raise an
    // event if the value is the one already held. Reading it back from the slider shows what the
    // slider kept, not what was passed in.
    represented.onSliderValueChanged(slider.value());
    return {object, slider, label, shown};
}

SwitcherParts arrowSwitcher(scene::Object& parent, std::string_view name, std::string_view value, float width) {
    scene::Object& object = row(parent, name, width);
    scene::Object& middle = uiObject(object, "Middle");
    // Each side leaves room for a square arrow button of one touch target, plus a gap of
    // Theme::space(1).
    fill(middle, {.left = Theme::touchTarget + Theme::space(1), .right = Theme::touchTarget + Theme::space(1)});
    shape(middle, Theme::panel);
    ui::Text& shown =
        labelChild(middle, "Value", value, {.face = Face::Title, .horizontal = text::HorizontalAlign::Center},
                   {.left = Theme::space(1), .right = Theme::space(1)});
    ButtonParts decrease = iconButton(object, "Decrease", Icon::Back);
    placeAt(decrease.object, {0, 0.5f}, {}, decrease.size);
    ButtonParts increase = iconButton(object, "Increase", Icon::Forward);
    placeAt(increase.object, {1, 0.5f}, {}, increase.size);
    return {object, decrease, increase, shown};
}

} // namespace scenes::kit
