#include "platform/bots/BotVision.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace bots {

core::Vec3 BotVision::eyes() const { return object().position(); }

bool BotVision::canSee(const scene::Object& target) const {
    return canSeePoint(target.position() + core::Vec3{0, kChestHeight, 0});
}

bool BotVision::canSeePoint(core::Vec3 point) const {
    const core::Vec3 from = eyes();
    const core::Vec3 toPoint = point - from;
    const float distance = glm::length(toPoint);
    if (distance > range) return false;
    if (distance > 0.01f) {
        // The cone is measured across the ground, so that a target on a roof is not hidden by looking level.
        const core::Vec3 facing = object().forward();
        const core::Vec2 ahead = glm::normalize(core::Vec2{facing.x, facing.z});
        const core::Vec2 across{toPoint.x, toPoint.z};
        const float flat = glm::length(across);
        if (flat > 0.01f && glm::dot(ahead, across / flat) < std::cos(glm::radians(fieldOfView * 0.5f))) return false;
    }
    auto& physics = world().system<physics::PhysicsWorld>();
    return !physics.linecast(from, point, {.layers = sightBlockers});
}

} // namespace bots
