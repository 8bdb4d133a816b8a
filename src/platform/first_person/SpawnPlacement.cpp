/*
 * Finds a free place for a player to appear. `pick` tries the markers of a tag in random order,
 * and `adjust` searches around a given position; both rely on `isObstructed`, which tests a column
 * of overlapping balls against the solid layers.
 */
#include "platform/first_person/SpawnPlacement.h"

#include "platform/core/Random.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/SpawnMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace first_person {
namespace {

// The column starts a little above the ground, so the floor the player stands on is not in the way.
constexpr float kGroundClearance = 0.05f;

// Each ring of the adjustment lies this much further out.
constexpr float kRingStep = 0.5f;

} // namespace

SpawnPlacement SpawnPlacement::of(const SpawnMarker& marker) {
    return {marker.object().position(), marker.object().rotation()};
}

// Stacks balls from just above the ground up to the player's height. With radius 0.6 the centres
// lie at 0.65 and 1.2, the second cut back from 1.25 so that the ball ends at 1.8. A radius too
// wide for the height leaves a single ball at `bottom`. The height climbs by the radius, which
// must therefore be above 0.
bool SpawnPlacement::isObstructed(physics::PhysicsWorld& physics, float radius, const scene::Object* ignored) const {
    const physics::CastFilter solids{.layers =
                                         ~scene::layerMask(CollisionLayers::IgnoreRaycast, CollisionLayers::Debris,
                                                           CollisionLayers::Pickup, CollisionLayers::Trigger)};
    const float bottom = kGroundClearance + radius;
    const float top = std::max(kPlayerHeight - radius, bottom);
    for (float height = bottom;; height = std::min(height + radius, top)) {
        for (const physics::Collider* collider :
             physics.overlapSphere(position + core::Vec3{0, height, 0}, radius, solids)) {
            if (!ignored || !collider->object().isAtOrBelow(*ignored)) return true;
        }
        if (height >= top) return false;
    }
}

bool SpawnPlacement::adjust(physics::PhysicsWorld& physics, float radius, int tries, const scene::Object* ignored) {
    if (!isObstructed(physics, radius, ignored)) return true;
    core::Random& random = core::random();
    const core::Vec3 origin = position;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Eight tries to a ring: attempts 0 to 7 lie 0.5 m out, 8 to 15 lie 1 m out. Each takes a
        // random angle around the original position, at the same height.
        const int ringNumber = 1 + attempt / 8;
        const float ring = kRingStep * static_cast<float>(ringNumber);
        const float angle = random.range(0.0f, 2 * core::kPi);
        SpawnPlacement candidate{origin + core::Vec3{std::cos(angle) * ring, 0, std::sin(angle) * ring}, rotation};
        if (!candidate.isObstructed(physics, radius, ignored)) {
            position = candidate.position;
            return true;
        }
    }
    // The position is untouched when every try fails.
    return false;
}

std::optional<SpawnPlacement> SpawnPlacement::pick(physics::PhysicsWorld& physics, std::string_view tag,
                                                   const scene::Object* ignored) {
    std::vector<SpawnMarker*> candidates;
    for (SpawnMarker* marker : SpawnMarker::registered())
        if (marker->object().tag() == tag) candidates.push_back(marker);
    // Other markers step in only when none has the tag, not when the tagged ones are all blocked.
    if (candidates.empty()) candidates = SpawnMarker::registered();
    // In a random order, so that players do not always appear at the first free marker.
    core::Random& random = core::random();
    // Shuffles from the back: slot `i - 1` swaps with a random slot up to itself, then stays put.
    for (std::size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(random.range(0, static_cast<int>(i)))]);
    for (const SpawnMarker* marker : candidates) {
        const SpawnPlacement placement = of(*marker);
        // Each marker is tested with its own radius.
        if (!placement.isObstructed(physics, marker->radius, ignored)) return placement;
    }
    return std::nullopt;
}

} // namespace first_person
