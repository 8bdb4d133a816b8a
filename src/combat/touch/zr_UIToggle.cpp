/*
 * Flips a two-state control on each press and raises the change event last, so that listeners
 * already find the new state and the matching checkmark.
 */
#include "combat/touch/zr_UIToggle.h"

#include "platform/scene/Object.h"

namespace combat {

void zr_UIToggle::onEnable() {
    TouchControl::onEnable();
    PressControl.subscribe(this, &zr_UIToggle::OnPressControl);
    if (Checkmark) Checkmark->setActive(State);
}

void zr_UIToggle::onDisable() {
    PressControl.unsubscribe(this);
    TouchControl::onDisable();
}

void zr_UIToggle::OnPressControl() {
    State = !State;
    if (Checkmark) Checkmark->setActive(State);
    ChangeControl.raise(*this);
}

} // namespace combat
