#include "platform/level/FacingCamera.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace level {

void FacingCamera::onStart() {
    if (auto* animator = object().get<animation::Animator>()) animator->setEnabled(false);
    callAfter("ActivateAnimator", Delay, &FacingCamera::ActivateAnimator);
}

void FacingCamera::ActivateAnimator() {
    if (auto* animator = object().get<animation::Animator>()) animator->setEnabled(true);
}

// After the camera has moved this frame, so that the sign never lags a frame behind the eye.
void FacingCamera::onLateUpdate() {
    const render::Camera* camera = render::Camera::main();
    if (!camera) return;
    const core::Vec3 away = object().position() - camera->object().position();
    // Straight above or below the sign there is no level direction to face.
    if (away.x * away.x + away.z * away.z < 1e-8f) return;
    object().setRotation(core::lookRotation({away.x, 0, away.z}));
}

} // namespace level
