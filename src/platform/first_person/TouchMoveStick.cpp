/*
 * Turns the offset of a thumb from the stick's centre into a move and draws it. Touches record
 * `centre_` and `thumb_` in screen pixels, and `value` works out the move from them on demand.
 * Both `contribute` and `show` use it, so the drawn knob and the move agree.
 */
#include "platform/first_person/TouchMoveStick.h"

#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace first_person {

void TouchMoveStick::onEnable() {
    TouchControl::onEnable();
    show();
}

core::Vec2 TouchMoveStick::value() const {
    if (!isHeld()) return {};
    const float reach = radius * pixelsPerUnit();
    if (reach <= 0) return {};
    core::Vec2 offset = (thumb_ - centre_) / reach;
    const float length = glm::length(offset);
    // With a dead zone of 0.12, a thumb at 0.56 of the reach gives (0.56 - 0.12) / 0.88 = 0.5.
    // Returning here also keeps a centred thumb from dividing by a zero length.
    if (length <= deadZone) return {};
    // Past the dead zone the value grows from 0, so there is no jump at its edge.
    const float scaled = std::min((length - deadZone) / (1 - deadZone), 1.0f);
    return offset / length * scaled;
}

void TouchMoveStick::contribute(PlayerInput& input) { input.move += value(); }

void TouchMoveStick::TouchesBegan(const Touch& touch) {
    if (isHeld()) return;
    // The base call sets the finger first, since `show` and `value` treat a stick without one as
    // at rest.
    TouchControl::TouchesBegan(touch);
    const auto* rect = object().get<ui::RectTransform>();
    const core::Vec2 middle = rect ? rect->screenBounds().centre() : touch.Position;
    centre_ = floating ? touch.Position : middle;
    thumb_ = touch.Position;
    show();
}

void TouchMoveStick::TouchesMoved(const Touch& touch) {
    TouchControl::TouchesMoved(touch);
    if (touch.FingerID != fingerId()) return;
    thumb_ = touch.Position;
    show();
}

void TouchMoveStick::TouchesFinished(const Touch& touch) {
    TouchControl::TouchesFinished(touch);
    if (!isHeld()) show();
}

void TouchMoveStick::show() {
    const float scale = pixelsPerUnit();
    const auto* rect = object().get<ui::RectTransform>();
    const core::Vec2 middle = rect ? rect->screenBounds().centre() : centre_;
    // Pixels become canvas units here; the base of a fixed or released stick gets a zero offset.
    const core::Vec2 baseAt = isHeld() && floating ? (centre_ - middle) / scale : core::Vec2{};
    if (base) {
        if (auto* baseRect = base->get<ui::RectTransform>()) baseRect->setAnchoredPosition(baseAt);
        if (auto* graphic = base->get<ui::Graphic>()) graphic->setColor(isHeld() ? activeColor : idleColor);
    }
    if (knob) {
        const core::Vec2 knobAt = baseAt + value() * radius;
        if (auto* knobRect = knob->get<ui::RectTransform>()) knobRect->setAnchoredPosition(knobAt);
        if (auto* graphic = knob->get<ui::Graphic>()) graphic->setColor(isHeld() ? activeColor : idleColor);
    }
}

} // namespace first_person
