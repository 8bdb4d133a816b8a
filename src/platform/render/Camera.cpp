#include "platform/render/Camera.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace render {

Camera* Camera::main() {
    Graphics* graphics = scene::world().findSystem<Graphics>();
    if (!graphics) return nullptr;
    Camera* best = nullptr;
    for (Camera* camera : graphics->cameras()) {
        if (camera->object().tag() == kMainCameraTag && (!best || camera->depth < best->depth)) best = camera;
    }
    return best;
}

core::Mat4 Camera::viewMatrix() const {
    // Space is left-handed with z forward, and the device looks down -z: the mirror in z turns one into the other.
    const core::Mat4 mirror = glm::scale(core::Mat4{1}, core::Vec3{1, 1, -1});
    return mirror * glm::inverse(core::composeMatrix(object().position(), object().rotation(), {1, 1, 1}));
}

core::Mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

core::Vec3 Camera::screenToViewportPoint(core::Vec3 screen, core::IVec2 screenSize) const {
    const core::Vec2 size = core::Vec2{screenSize} * viewport.size();
    const core::Vec2 origin = core::Vec2{screenSize} * viewport.min;
    return {(core::Vec2{screen} - origin) / glm::max(size, core::Vec2{1, 1}), screen.z};
}

core::Vec3 Camera::worldToScreenPoint(core::Vec3 world, core::IVec2 screenSize) const {
    const core::Vec2 size = core::Vec2{screenSize} * viewport.size();
    const core::Vec4 clip = projectionMatrix(size.x / std::max(size.y, 1.0f)) * viewMatrix() * core::Vec4{world, 1};
    const core::Vec2 ndc = core::Vec2{clip} / (clip.w == 0 ? 1 : clip.w);
    return {core::Vec2{screenSize} * viewport.min + (ndc * 0.5f + 0.5f) * size, clip.w};
}

void Camera::onEnable() { world().system<Graphics>().add(*this); }
void Camera::onDisable() { world().system<Graphics>().remove(*this); }

} // namespace render
