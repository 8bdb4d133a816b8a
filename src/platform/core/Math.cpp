/*
 * Computes with angles, directions and rotations. `directionOf` decides when a vector is too short
 * to have a direction, and its zero result is what `angleBetween`, `slerp`, `angleAxis` and
 * `lookRotation` test before they fall back. Callers pass and receive degrees; radians stay inside
 * the functions that call glm.
 */
#include "platform/core/Math.h"

#include <cstdint>
#include <limits>

namespace core {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// The unit vector at right angles to both, or to the first alone where they are parallel.
Vec3 perpendicular(Vec3 unit, Vec3 other) {
    const Vec3 normal = directionOf(glm::cross(unit, other));
    if (normal != Vec3{}) return normal;
    // The second axis must not be parallel to `unit` either: (0, 0, 1) has a z of 1, so it is
    // crossed with `kUp`.
    return directionOf(glm::cross(unit, std::abs(unit.z) < 0.9f ? kForward : kUp));
}

} // namespace

int truncateToInt(double value) {
    // NaN is tested first because clamp would hand it on to the cast. A double holds both int
    // limits exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kIntMin, kIntMax));
}

float wrapAngle(float degrees) {
    // Floor, unlike a cast, also brings negative angles up: -90 gives -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -0.000001 rounds to exactly 360 as a float, which has to
    // become 0.
    return wrapped < 360 ? wrapped : 0;
}

float deltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, so the result is -20. A half turn comes out as 180,
    // not -180.
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 directionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3{};
}

float angleBetween(Vec3 a, Vec3 b) {
    if (directionOf(a) == Vec3{} || directionOf(b) == Vec3{}) return 0;
    // Both arguments grow with the lengths of a and b, so these need no normalising. Unlike an arc
    // cosine, this stays precise near 0 and 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 slerp(Vec3 a, Vec3 b, float t) {
    const Vec3 from = directionOf(a);
    const Vec3 to = directionOf(b);
    if (from == Vec3{} || to == Vec3{}) return lerp(a, b, t);
    // For opposite vectors `perpendicular` still finds an axis, so the half turn is defined. For
    // equal directions the angle is 0 and the axis does not matter.
    const Quat turn = angleAxis(angleBetween(from, to) * clamp01(t), perpendicular(from, to));
    return turn * from * lerp(glm::length(a), glm::length(b), t);
}

Quat slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = directionOf(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so the pitch lies within -90..90 before wrapping; a pitch of -30
    // is returned as 330.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    // Near the vertical, forward.x and forward.z are too small to give a yaw. The whole turn then
    // goes into yaw and roll stays 0.
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding must not turn a 0 into 359.99997.
    const auto readable = [](float degrees) { return std::abs(degrees) < 1e-4f ? 0 : wrapAngle(degrees); };
    const Vec3 degrees = glm::degrees(radians);
    return {readable(degrees.x), readable(degrees.y), readable(degrees.z)};
}

Quat lookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = directionOf(direction);
    if (forward == Vec3{}) return {};
    // The cross product of forward z and up y is -x, hence the minus sign to get right.
    const Vec3 right = -perpendicular(forward, up);
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

} // namespace core
