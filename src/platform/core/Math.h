#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees. Euler angles (pitch, yaw, roll) turn
// about z, then x, then y; a positive pitch looks down and a positive yaw looks right.
namespace core {

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Goes from a to b as t goes from 0 to 1, and no further.
template <class T>
constexpr T lerp(const T& a, const T& b, float t) {
    return a + (b - a) * clamp01(t);
}

// How far the value is from a to b, within 0..1.
constexpr float inverseLerp(float a, float b, float value) { return a == b ? 0 : clamp01((value - a) / (b - a)); }

constexpr float moveTowards(float from, float to, float maxStep) {
    return to > from ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

// Drops the fraction. Values beyond the range give its ends and NaN gives 0, where a cast would be undefined.
int truncateToInt(double value);

// The same direction within 0 <= angle < 360.
float wrapAngle(float degrees);

// The shortest turn from one angle to another, within -180..180.
float deltaAngle(float from, float to);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 directionOf(Vec3 vector);

// Within 0..180; 0 if either has no direction.
float angleBetween(Vec3 a, Vec3 b);

// Turns the direction along the shortest arc while the length changes evenly; t stays within 0..1.
Vec3 slerp(Vec3 a, Vec3 b, float t);
Quat slerp(Quat a, Quat b, float t);

Quat angleAxis(float degrees, Vec3 axis);
Quat fromEuler(Vec3 degrees);

// Each angle is within 0 <= angle < 360.
Vec3 toEuler(Quat rotation);

// Points z along the direction, with y as near to `up` as it can be. The identity for no direction.
Quat lookRotation(Vec3 direction, Vec3 up = kUp);

// Scales, then rotates, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

// An upright rectangle from its least to its greatest corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

} // namespace core
