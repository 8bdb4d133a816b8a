#include "platform/ui/Graphic.h"

#include "platform/scene/Object.h"

namespace ui {

void Graphic::changed() {
    if (hasObject()) object().markBranchChanged();
}

void Graphic::setColor(core::Color color) {
    if (color == color_) return;
    color_ = color;
    changed();
}

void Graphic::setPointerTarget(bool target) {
    pointerTarget_ = target;
    changed();
}

void Graphic::setTint(core::Color tint) {
    if (tint == tint_) return;
    tint_ = tint;
    changed();
}

} // namespace ui
