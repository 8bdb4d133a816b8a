/*
 * Solves a two-bone limb by the law of cosines and finds rotations by comparing orthonormal
 * frames. It keeps no state: the points and hinge that come out of the reach can be fed to the
 * rotation function, once for each bone.
 */
#include "platform/character/LimbSolver.h"

#include <glm/gtc/quaternion.hpp>

namespace character {
namespace {

// Keeps the limb off its fully straight and fully folded ends, where the bend direction is lost.
constexpr float kSlack = 1e-4f;

glm::mat3 frame(core::Vec3 a, core::Vec3 b) {
    const core::Vec3 x = core::directionOf(a);
    core::Vec3 y = core::directionOf(b - glm::dot(b, x) * x);
    // If `b` runs along `a`, nothing of it is left across `x`, so another perpendicular is taken;
    // a nearly vertical `x` crosses with right, since its product with up would almost vanish.
    if (glm::dot(y, y) < 0.5f) y = core::directionOf(glm::cross(x, std::abs(x.y) < 0.9f ? core::kUp : core::kRight));
    return {x, y, glm::cross(x, y)};
}

} // namespace

core::Quat rotationBetweenFrames(core::Vec3 a, core::Vec3 b, core::Vec3 toA, core::Vec3 toB) {
    return glm::normalize(glm::quat_cast(frame(toA, toB) * glm::transpose(frame(a, b))));
}

LimbReach reach(core::Vec3 root, float upper, float lower, core::Vec3 target, core::Vec3 bend) {
    const core::Vec3 toTarget = target - root;
    const float length = glm::length(toTarget);
    const core::Vec3 along = length > 1e-6f ? toTarget / length : core::Vec3{0, -1, 0};
    const float distance = std::clamp(length, std::abs(upper - lower) + kSlack, upper + lower - kSlack);
    // With both bones 0.3 long and the target 0.4 away, the joint lies 0.2 along the line and
    // sqrt(0.09 - 0.04), about 0.224, beside it.
    const float ahead = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const float aside = std::sqrt(std::max(upper * upper - ahead * ahead, 0.0f));
    core::Vec3 across = bend - glm::dot(bend, along) * along;
    if (glm::dot(across, across) < 1e-10f)
        across = glm::cross(along, std::abs(along.y) < 0.9f ? core::kUp : core::kRight);
    across = glm::normalize(across);
    return {.middle = root + along * ahead + across * aside,
            .end = root + along * distance,
            .hinge = glm::normalize(glm::cross(along, across))};
}

} // namespace character
