/*
 * Holds one action for one finger and recolours its graphic to match, while `TouchControl` keeps
 * track of which finger that is.
 */
#include "platform/first_person/TouchActionButton.h"

#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"

namespace first_person {

void TouchActionButton::onEnable() {
    TouchControl::onEnable();
    showPressed(false);
}

void TouchActionButton::contribute(PlayerInput& input) { input.hold(action, isHeld()); }

void TouchActionButton::TouchesBegan(const Touch& touch) {
    // A second finger must not take over, or lifting the first would no longer let go.
    if (isHeld()) return;
    TouchControl::TouchesBegan(touch);
    showPressed(true);
}

void TouchActionButton::TouchesFinished(const Touch& touch) {
    TouchControl::TouchesFinished(touch);
    if (!isHeld()) showPressed(false);
}

void TouchActionButton::showPressed(bool pressed) {
    if (auto* graphic = object().get<ui::Graphic>()) graphic->setColor(pressed ? pressedColor : idleColor);
}

} // namespace first_person
