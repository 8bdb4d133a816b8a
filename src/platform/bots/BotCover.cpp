/*
 * Tries random walkable points around the bot and keeps the nearest one that the map hides from
 * the threat; without a navigator or a hidden point the result is empty.
 */
#include "platform/bots/BotCover.h"

#include "platform/bots/Navigator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace bots {

std::optional<core::Vec3> BotCover::findCover(core::Vec3 threat) const {
    const auto* navigator = world().findSystem<Navigator>();
    if (!navigator) return std::nullopt;
    auto& physics = world().system<physics::PhysicsWorld>();
    const core::Vec3 at = object().position();
    std::optional<core::Vec3> best;
    float nearest = std::numeric_limits<float>::infinity();
    for (int attempt = 0; attempt < tries; ++attempt) {
        const std::optional<core::Vec3> point = navigator->randomPointNear(at, searchRadius, core::random());
        if (!point) continue;
        const float distance = glm::distance(*point, at);
        // Tested before the linecast, so a point no nearer than the best so far costs no ray.
        if (distance >= nearest) continue;
        // A line that reaches the crouched height unblocked means the threat sees the point.
        if (!physics.linecast(threat, *point + core::Vec3{0, crouchHeight, 0}, {.layers = mapLayers})) continue;
        best = point;
        nearest = distance;
    }
    return best;
}

} // namespace bots
