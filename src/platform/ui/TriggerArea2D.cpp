/*
 * Works out the upright screen rectangle that an area covers, and signs the area on and off with
 * the world's `UiSystem`, if there is one, as it is enabled and disabled.
 */
#include "platform/ui/TriggerArea2D.h"

#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ui {

core::Rect TriggerArea2D::screenArea() const {
    const RectTransform* rect = object().get<RectTransform>();
    if (rect && size_ == core::Vec2{}) return rect->screenBounds();
    const core::Mat4& matrix = object().worldMatrix();
    const core::Vec2 half = size_ / 2.0f;
    // Starts inside out, so that the first corner sets both ends. All four corners are needed
    // because a turned box may have its extremes at any of them.
    core::Rect area{core::Vec2{1e9f}, core::Vec2{-1e9f}};
    for (const core::Vec2& corner : {-half, half, core::Vec2{-half.x, half.y}, core::Vec2{half.x, -half.y}}) {
        const core::Vec2 at{matrix * core::Vec4{corner, 0, 1}};
        area.min = glm::min(area.min, at);
        area.max = glm::max(area.max, at);
    }
    return area;
}

void TriggerArea2D::onEnable() {
    if (UiSystem* system = world().findSystem<UiSystem>()) system->addTriggerArea(*this);
}

void TriggerArea2D::onDisable() {
    if (UiSystem* system = world().findSystem<UiSystem>()) system->removeTriggerArea(*this);
}

} // namespace ui
