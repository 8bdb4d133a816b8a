/*
 * Turns the scroll content's movement into a spin. Each drag event stores the difference from the
 * last position as the speed, and each frame shrinks that speed and turns the object by it.
 * Releasing the finger keeps the speed, so the spin runs on; disabling clears it.
 */
#include "weapons/RotateObjectController.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace weapons {
namespace {

// The single-precision square of 1e-5, under which a position counts as none.
constexpr float kNoMove = 9.99999944e-11f;

} // namespace

core::Vec2 RotateObjectController::scaledPosition() const {
    if (!scrollContentInst) return {0, 0};
    const core::Vec3 at = scrollContentInst->position();
    return {at.x * rotationFactor.x, at.y * rotationFactor.y};
}

void RotateObjectController::OnDrag() {
    const core::Vec2 scaled = scaledPosition();
    // A zero `oldMove` marks the start of a drag: the current position becomes the reference, so
    // the first event gives no speed and no jump.
    if (glm::dot(oldMove, oldMove) < kNoMove) oldMove = scaled;
    speed = {-(scaled.x - oldMove.x), scaled.y - oldMove.y, 0};
    oldMove = scaled;
}

void RotateObjectController::OnDrop() {
    oldMove = {0, 0};
    if (auto* content = scrollContentInst ? scrollContentInst->get<ui::RectTransform>() : nullptr)
        content->setAnchoredPosition({0, 0});
}

void RotateObjectController::stopRotation() {
    speed = {0, 0, 0};
    oldMove = {0, 0};
}

void RotateObjectController::onDisable() { stopRotation(); }

void RotateObjectController::onUpdate() {
    // At 0.02 s a frame loses 3% of the speed. The clamp stops a very long frame from reversing
    // the spin.
    const float share = std::clamp(time().delta() * kDecayPerSecond, 0.0f, 1.0f);
    speed = speed + (core::Vec3{0, 0, 0} - speed) * share;
    if (!objToRotate) return;
    scene::Object& turned = *objToRotate;
    // A menu page without a main camera shows its models through stage cameras that look along the world's depth.
    const render::Camera* camera = render::Camera::main();
    const core::Vec3 up = camera ? camera->object().up() : core::kUp;
    const core::Vec3 right = camera ? camera->object().right() : core::Vec3{1, 0, 0};
    turned.setRotation(core::fromEuler(up * (speed.x * rotationSpeed)) * turned.rotation());
    turned.setRotation(core::fromEuler(right * (speed.y * rotationSpeed)) * turned.rotation());
}

} // namespace weapons
