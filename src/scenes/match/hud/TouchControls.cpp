#include "scenes/match/hud/TouchControls.h"

#include "combat/touch/TouchPadScrollRectController.h"
#include "combat/touch/UseTouchLookOnButton.h"
#include "combat/touch/zr_UITouchButton_modified.h"
#include "localization/LocalizeTextField.h"
#include "platform/first_person/TouchLookArea.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes::match::hud {
namespace {

using core::Vec2;

constexpr float kStickBase = 180;
constexpr float kStickKnob = 72;
constexpr core::Color kStickRing{1, 1, 1, 0.22f};
constexpr float kRimWidth = 2;
// A control's label shrinks to no less than this share of its size, still readable at arm's length.
constexpr float kLeastLabelShare = 0.6f;

// A ring or disc that fingers pass through to what lies below.
void disc(scene::Object& object, float size, float ringWidth) {
    auto& image = object.add<ui::Image>();
    image.setCornerRadius(size / 2);
    if (ringWidth > 0) image.setRingWidth(ringWidth);
    image.setColor(kStickRing);
    image.setPointerTarget(false);
}

// An invisible area that takes the fingers landing in it.
scene::Object& touchArea(scene::Object& canvas, std::string_view name, Vec2 lowerLeft, Vec2 upperRight) {
    scene::Object& area = canvas.addChild(name);
    auto& rect = area.add<ui::RectTransform>();
    rect.setAnchors(lowerLeft, upperRight);
    rect.setSizeDelta({0, 0});
    area.add<ui::Image>().setColor({1, 1, 1, 0});
    return area;
}

using State = combat::zr_UITouchButton_modified::zr_UIButtonState;

// Firing, running and the scope last for as long as the finger stays; every other button is one press.
bool readsWhileHeld(first_person::Action action) {
    using first_person::Action;
    return action == Action::Attack || action == Action::Run || action == Action::Zoom;
}

// The buttons that may turn the view as well, by the player's setting.
std::optional<combat::UseTouchLookOnButton::InGameButton> lookKindOf(first_person::Action action) {
    using first_person::Action;
    using Kind = combat::UseTouchLookOnButton::InGameButton;
    switch (action) {
    case Action::Attack: return Kind::Attack;
    case Action::Jump: return Kind::Jump;
    case Action::Crouch: return Kind::Crouch;
    default: return std::nullopt;
    }
}

} // namespace

scene::Object& uiBox(scene::Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size) {
    scene::Object& object = parent.addChild(name);
    auto& rect = object.add<ui::RectTransform>();
    rect.setAnchor(anchor);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return object;
}

ui::Text& controlLabel(scene::Object& object, std::string_view words, float size, core::Color color) {
    scene::Object& text = object.addChild("Label");
    text.add<ui::RectTransform>().fillParent();
    auto& shown = text.add<ui::Text>();
    shown.setText(words);
    shown.setBold(true);
    shown.setFontSize(size);
    // Words in other languages run longer; they shrink on one line rather than break inside a word.
    shown.setWraps(false);
    shown.setBestFit(true, size * kLeastLabelShare);
    shown.setAlignment(text::HorizontalAlign::Center, text::VerticalAlign::Middle);
    shown.setColor(color);
    shown.setPointerTarget(false);
    localization::localized(shown);
    return shown;
}

scene::Object& touchButton(scene::Object& parent, std::string_view name, std::string_view words,
                           first_person::Action action, Vec2 anchor, Vec2 at, Vec2 extent) {
    scene::Object& object = uiBox(parent, name, anchor, at, extent);
    object.get<ui::RectTransform>()->setPivot(anchor);
    auto& ring = object.add<ui::Image>();
    const float shorter = std::min(extent.x, extent.y);
    ring.setCornerRadius(shorter / 2);
    ring.setColor(kControl);
    // A round button gets its rim; a ring is drawn round, so a long plate stays without one.
    if (extent.x == extent.y) {
        scene::Object& rim = object.addChild("Rim");
        rim.add<ui::RectTransform>().fillParent();
        auto& edge = rim.add<ui::Image>();
        edge.setCornerRadius(shorter / 2);
        edge.setRingWidth(kRimWidth);
        edge.setColor(kControlRim);
        edge.setPointerTarget(false);
    }
    const auto answering = [&](combat::zr_UITouchButton_modified& button) {
        button.idleColor = kControl;
        button.pressedColor = kControlPressed;
        button.Action = first_person::nameOf(action);
        button.Event = readsWhileHeld(action) ? State::OnHold : State::OnPress;
        button.isZoomButton = action == first_person::Action::Zoom;
        button.isReloadButton = action == first_person::Action::Reload;
        button.shownOn = &ring;
    };
    auto& button = object.addConfigured<combat::zr_UITouchButton_modified>(answering);
    if (const auto kind = lookKindOf(action)) {
        // A look pad over the button that answers for the same action, for a player who aims with the same thumb.
        scene::Object& pad = object.addChild("ButtonLookPad");
        pad.add<ui::RectTransform>().fillParent();
        pad.add<ui::Image>().setColor({1, 1, 1, 0});
        auto& look = pad.add<first_person::TouchLookArea>();
        pad.add<combat::TouchPadScrollRectController>().zr_UITouchLookInst = &look;
        pad.addConfigured<combat::zr_UITouchButton_modified>(answering);
        object.addConfigured<combat::UseTouchLookOnButton>([&](combat::UseTouchLookOnButton& choice) {
            choice.inGameButtonType = *kind;
            choice.buttonObject = &button;
            choice.TouchPadObject = &pad;
        });
    }
    ui::Text& label = controlLabel(object, words, shorter * 0.22f);
    // A button's own word is shown in the player's language; a name that code writes later is that code's.
    if (!words.empty()) localization::localized(label);
    return object;
}

scene::Object& actionButton(scene::Object& canvas, std::string_view name, std::string_view words,
                            first_person::Action action, Vec2 at, float size) {
    // Placed by its centre.
    scene::Object& object = touchButton(canvas, name, words, action, {1, 0}, at, {size, size});
    object.get<ui::RectTransform>()->setPivot({0.5f, 0.5f});
    return object;
}

first_person::TouchLookArea& lookPadAndMoveStick(scene::Object& canvas) {
    scene::Object& pad = touchArea(canvas, "LookPad", {0.4f, 0}, {1, 1});
    auto& look = pad.add<first_person::TouchLookArea>();
    pad.add<combat::TouchPadScrollRectController>().zr_UITouchLookInst = &look;

    // The stick rests at the middle of its area, which starts a little in from the corner so that the resting ring
    // stands clear of the run and the small fire buttons at their default places.
    scene::Object& stickArea = touchArea(canvas, "MoveStick", {0.04f, 0.05f}, {0.4f, 0.75f});
    auto& stick = stickArea.add<first_person::TouchMoveStick>();
    stick.floating = true;
    scene::Object& base = uiBox(stickArea, "Base", {0.5f, 0.5f}, {}, {kStickBase, kStickBase});
    disc(base, kStickBase, 3);
    scene::Object& knob = uiBox(stickArea, "Knob", {0.5f, 0.5f}, {}, {kStickKnob, kStickKnob});
    disc(knob, kStickKnob, 0);
    stick.base = base;
    stick.knob = knob;
    return look;
}

} // namespace scenes::match::hud
