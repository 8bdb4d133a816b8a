#pragma once

#include "platform/core/Math.h"

#include <string_view>

namespace scene {
class Object;
}

// Small helpers that the first-person code and the game's combat code share.
namespace first_person {

struct CommonUtility {
    // Moves toward the target as a critically damped spring that takes about `smoothTime` seconds to arrive, never
    // faster than `maxSpeed`; `velocity` carries the spring's state from one call to the next.
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static core::Vec2 smoothDamp(core::Vec2 current, core::Vec2 target, core::Vec2& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // A share that reaches `sharePerSecond` of the way in one second, the same at any frame rate.
    static float frameShare(float sharePerSecond, float deltaTime);

    // The angle within -180..180, as the view's pitch is kept.
    static float signedAngle(float degrees);

    // Pitch and yaw in degrees of a direction; the pitch is positive downward, as the view's is.
    static core::Vec2 pitchYawOf(core::Vec3 direction);

    // Unit direction of the view at that pitch and yaw.
    static core::Vec3 directionOf(core::Vec2 pitchYaw);

    // Whether the object or one above it has that name.
    static bool isAtOrBelowNamed(const scene::Object& object, std::string_view name);
};

} // namespace first_person
