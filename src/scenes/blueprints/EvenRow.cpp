/*
 * Divides the row again only in a frame where its width differs from the last one seen; children
 * added at an unchanged width wait for the next change.
 */
#include "scenes/blueprints/EvenRow.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Parts.h"

namespace scenes::blueprints {

void EvenRow::onLateUpdate() {
    const auto* rect = object().get<ui::RectTransform>();
    if (!rect || rect->size().x == width_) return;
    width_ = rect->size().x;
    const auto& children = object().children();
    if (children.empty()) return;
    const float count = static_cast<float>(children.size());
    // Four children in a row of 430 with gaps of 10 get (430 - 30) / 4 = 100.
    const float each = (width_ - spacing * (count - 1)) / count;
    for (scene::Object* child : children)
        kit::setPreferredSize(*child, {each, height});
}

} // namespace scenes::blueprints
