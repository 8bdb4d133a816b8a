/*
 * Lists the canvas with the UI system while it is enabled and works out its scale for a given
 * screen size. The setters store their value and then mark the object's branch as changed.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Canvas::changed() {
    if (hasObject()) object().markBranchChanged();
}

void Canvas::onEnable() {
    if (UiSystem* system = world().findSystem<UiSystem>()) system->addCanvas(*this);
}

void Canvas::onDisable() {
    if (UiSystem* system = world().findSystem<UiSystem>()) system->removeCanvas(*this);
}

void Canvas::setSortOrder(int order) {
    sortOrder_ = order;
    changed();
}

// Kept at 1 or more on both axes, because `scaleFor` divides by it.
void Canvas::setReferenceSize(core::Vec2 size) {
    referenceSize_ = glm::max(size, core::Vec2{1});
    changed();
}

void Canvas::setMatchHeight(float share) {
    matchHeight_ = core::clamp01(share);
    changed();
}

void Canvas::setKeepsReferenceInView(bool keeps) {
    keepsReferenceInView_ = keeps;
    changed();
}

// With a 1280x720 reference, a 2560x720 screen gives 1 by width and 0 by height: a half-and-half
// match scales by 2^0.5, about 1.41, and keeping the reference in view scales by 1.
float Canvas::scaleFor(core::IVec2 screen) const {
    // Blending in logarithms treats a screen twice as wide the same as one half as high.
    const float byWidth = std::log2(static_cast<float>(std::max(screen.x, 1)) / referenceSize_.x);
    const float byHeight = std::log2(static_cast<float>(std::max(screen.y, 1)) / referenceSize_.y);
    if (keepsReferenceInView_) return std::exp2(std::min(byWidth, byHeight));
    return std::exp2(byWidth + (byHeight - byWidth) * matchHeight_);
}

} // namespace ui
