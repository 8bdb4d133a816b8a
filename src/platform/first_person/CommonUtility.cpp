/*
 * Holds the smoothing and angle arithmetic of the first-person view, plus a name search up the
 * object tree. Angles are in degrees, with pitch before yaw in each pair. pitchYawOf and
 * directionOf undo each other, except that a zero direction gives zero angles.
 */
#include "platform/first_person/CommonUtility.h"

#include "platform/scene/Object.h"

namespace first_person {

float CommonUtility::smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): for x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // A gap wider than maxChange is cut, so the spring chases a nearer goal.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

core::Vec2 CommonUtility::smoothDamp(core::Vec2 current, core::Vec2 target, core::Vec2& velocity, float smoothTime,
                                     float maxSpeed, float deltaTime) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime)};
}

float CommonUtility::frameShare(float sharePerSecond, float deltaTime) {
    // For a share of 0.75, half a second gives 1 - 0.25^0.5 = 0.5, and two such steps again cover
    // 0.75.
    return 1 - std::pow(1 - core::clamp01(sharePerSecond), std::max(deltaTime, 0.0f));
}

float CommonUtility::signedAngle(float degrees) {
    const float wrapped = core::wrapAngle(degrees);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

core::Vec2 CommonUtility::pitchYawOf(core::Vec3 direction) {
    const core::Vec3 unit = core::directionOf(direction);
    if (unit == core::Vec3{}) return {};
    // Rounding can push unit.y just past 1, where asin gives NaN.
    const float pitch = -std::asin(std::clamp(unit.y, -1.0f, 1.0f)) * 180 / core::kPi;
    const float yaw = std::atan2(unit.x, unit.z) * 180 / core::kPi;
    return {pitch, core::wrapAngle(yaw)};
}

core::Vec3 CommonUtility::directionOf(core::Vec2 pitchYaw) {
    return core::fromEuler({pitchYaw.x, pitchYaw.y, 0}) * core::kForward;
}

bool CommonUtility::isAtOrBelowNamed(const scene::Object& object, std::string_view name) {
    // Starts with the object itself and ends after the root.
    for (const scene::Object* at = &object; at; at = at->parent()) {
        if (at->name() == name) return true;
    }
    return false;
}

} // namespace first_person
