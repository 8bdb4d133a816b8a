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

void Camera::onEnable() { world().system<Graphics>().add(*this); }
void Camera::onDisable() { world().system<Graphics>().remove(*this); }

} // namespace render
