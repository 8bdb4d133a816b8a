/*
 * Holds a flag that a click flips, raising the event only on a change.
 */
#include "platform/ui/Toggle.h"

namespace ui {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.raise(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (isInteractable()) setIsOn(!isOn_);
}

} // namespace ui
