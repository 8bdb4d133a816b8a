#include "platform/first_person/SpectatorCamera.h"

#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/InputRegistry.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace first_person {

void SpectatorCamera::onEnable() {
    // It takes over the view where the player left it, as the player's death places it.
    const core::Vec2 angles = CommonUtility::pitchYawOf(object().forward());
    pitch_ = angles.x;
    yaw_ = angles.y;
}

void SpectatorCamera::onUpdate() {
    InputRegistry& registry = InputRegistry::of(world());
    const PlayerInput& wishes = registry.frame();
    // The look axes carry the mouse and every look pad, as the player's own view reads them.
    pitch_ = std::clamp(pitch_ - registry.axis("Mouse Y"), -pitchLimit, pitchLimit);
    yaw_ = core::wrapAngle(yaw_ + registry.axis("Mouse X"));
    object().setEulerAngles({pitch_, yaw_, 0});
    const core::Vec3 ahead = CommonUtility::directionOf({pitch_, yaw_});
    const core::Vec3 right = CommonUtility::directionOf({0, yaw_ + 90});
    const core::Vec2 move = wishes.move;
    object().setPosition(object().position() + (ahead * move.y + right * move.x) * flySpeed * time().delta());
}

} // namespace first_person
