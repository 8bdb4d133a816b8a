#include "platform/ui/Toggle.h"

namespace ui {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.raise(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::setCheckmark(Graphic* graphic) {
    checkmark_ = graphic;
    showCheckmark();
}

void Toggle::onEnable() { showCheckmark(); }

void Toggle::showCheckmark() {
    if (Graphic* graphic = checkmark_) graphic->setEnabled(isOn_);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (isInteractable()) setIsOn(!isOn_);
}

} // namespace ui
