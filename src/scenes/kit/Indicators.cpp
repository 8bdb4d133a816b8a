/*
 * Builds small status widgets as object trees under a parent and hands back references to the
 * parts that change later. Both progress bars draw their track through one helper, so a later
 * update sets the returned image's fill amount and the label's text without rebuilding anything.
 * The countdown differs in that a component on its object is given the label to work with.
 */
#include "scenes/kit/Indicators.h"

#include "platform/ui/StackLayout.h"

namespace scenes::kit {
namespace {

constexpr float kBarHeight = 12;
constexpr float kBadgeHeight = 24;

} // namespace

namespace {

// Turns the track object into a bar and stretches a second shape over it. Progress cuts that shape
// by its fill amount instead of resizing it: a share of 0.25 shows the left quarter while the
// rectangle stays as wide as the track.
ui::Image& trackFill(scene::Object& track, float share) {
    shape(track, Theme::line, kBarHeight / 2);
    scene::Object& fillObject = uiObject(track, "Fill");
    fill(fillObject);
    ui::Image& fillShape = shape(fillObject, Theme::good, kBarHeight / 2);
    fillShape.setType(ui::Image::Type::Filled);
    fillShape.setFillMethod(ui::Image::FillMethod::Horizontal);
    fillShape.setFillAmount(share);
    return fillShape;
}

constexpr LabelStyle kCountStyle{.face = Face::Title, .size = TypeSize::Caption, .color = Theme::quietText};

} // namespace

ProgressParts progressBar(scene::Object& parent, std::string_view name, float share, std::string_view text,
                          float width) {
    scene::Object& object = uiObject(parent, name);
    setPreferredSize(object, {width, Theme::space(5)});
    // The track takes the lowest 12 units, so a bottom inset of 12 + 4 = 16 leaves a gap of 4
    // under the text.
    ui::Text& label = labelChild(object, "Label", text, kCountStyle, {.bottom = kBarHeight + 4});
    scene::Object& track = uiObject(object, "Track");
    alongBottom(track, kBarHeight);
    return {object, trackFill(track, share), label};
}

ProgressParts compactProgressBar(scene::Object& parent, std::string_view name, float width) {
    // Room for "12/12" after the track.
    constexpr float kCountWidth = Theme::space(6);
    scene::Object& object = uiObject(parent, name);
    setPreferredSize(object, {width, kCompactProgressHeight});
    LabelStyle countStyle = kCountStyle;
    countStyle.horizontal = text::HorizontalAlign::Right;
    // This inset comes from the requested width, while the track's right inset below is measured
    // from the object's actual edge. The gap of Theme::space(1) between track and count therefore
    // holds only while the object keeps that width.
    ui::Text& label = labelChild(object, "Label", "", countStyle, {.left = width - kCountWidth});
    scene::Object& track = uiObject(object, "Track");
    fill(track, {.right = kCountWidth + Theme::space(1),
                 .top = (kCompactProgressHeight - kBarHeight) / 2,
                 .bottom = (kCompactProgressHeight - kBarHeight) / 2});
    return {object, trackFill(track, 0), label};
}

CounterLabelParts counterLabel(scene::Object& parent, std::string_view name, Icon icon, core::Color iconColor,
                               std::string_view amount) {
    scene::Object& object = uiObject(parent, name);
    setPreferredSize(object, {Theme::space(12), Theme::space(4)});
    ui::VectorShape& shown = iconChild(object, icon, iconColor, Theme::space(3));
    // Replaces the middle position from iconChild. The anchor is also the pivot, so the icon's
    // left edge lies on the object's left edge, level with its middle.
    placeAt(shown.object(), {0, 0.5f}, {}, {Theme::space(3), Theme::space(3)});
    ui::Text& text =
        labelChild(object, "Amount", amount, {.face = Face::Title, .size = TypeSize::Body}, {.left = Theme::space(4)});
    return {object, text};
}

BadgeParts badge(scene::Object& parent, std::string_view text, core::Color color) {
    scene::Object& object = uiObject(parent, "Badge");
    // Positive offsets from the top right corner push the badge outwards, so it overhangs its
    // parent. At 24 by 24 with a radius of 12 it is a circle.
    placeAt(object, {1, 1}, {Theme::space(1), Theme::space(1)}, {kBadgeHeight, kBadgeHeight});
    shape(object, color, kBadgeHeight / 2);
    ui::Text& label =
        labelChild(object, "Text", text,
                   {.face = Face::Title, .size = TypeSize::Caption, .horizontal = text::HorizontalAlign::Center},
                   {.left = 2, .right = 2});
    return {object, label};
}

CountdownParts countdownLabel(scene::Object& parent, std::string_view name, float seconds, std::string prefix,
                              std::string finishedText) {
    scene::Object& object = uiObject(parent, name);
    setPreferredSize(object, {Theme::space(24), Theme::space(4)});
    ui::VectorShape& clock = iconChild(object, Icon::Timer, Theme::quietText, Theme::space(3));
    placeAt(clock.object(), {0, 0.5f}, {}, {Theme::space(3), Theme::space(3)});
    ui::Text& text =
        labelChild(object, "Time", "", {.face = Face::Title, .size = TypeSize::Body}, {.left = Theme::space(4)});
    auto& countdown = object.add<CountdownLabel>();
    countdown.setLabel(text, std::move(prefix), std::move(finishedText));
    countdown.setRemaining(seconds);
    return {object, text, countdown};
}

} // namespace scenes::kit
