/*
 * Keeps the colour, tint and pointer flag that graphics share, and marks the object's branch when
 * they are set. Setting an equal colour or tint marks nothing.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Object.h"

namespace ui {

// Setters can run before there is an object, as in the constructor of `CameraView`.
void Graphic::changed() {
    if (hasObject()) object().markBranchChanged();
}

void Graphic::setColor(core::Color color) {
    if (color == color_) return;
    color_ = color;
    changed();
}

bool Graphic::readAnimated(std::string_view property, std::span<float> value) const {
    if (property != "color" || value.size() != 4) return false;
    std::ranges::copy(std::array{color_.r, color_.g, color_.b, color_.a}, value.begin());
    return true;
}

// The name is not checked, so the values are read as red, green, blue and alpha and there must be
// four.
void Graphic::writeAnimated(std::string_view, std::span<const float> value) {
    // Blending keys may overshoot a little; a colour stays within 0..1.
    const auto channel = [&](std::size_t index) { return core::clamp01(value[index]); };
    setColor({channel(0), channel(1), channel(2), channel(3)});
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
