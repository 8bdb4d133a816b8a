#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Object.h"

#include <optional>

namespace physics {
class PhysicsWorld;
}

// Where and facing which way a player is to appear, and the test that nothing stands there: an upright column of the
// player's height and the given radius must meet no solid collider except the player's own.
namespace first_person {

class SpawnMarker;

struct SpawnPlacement {
    core::Vec3 position;
    core::Quat rotation;

    static constexpr float kPlayerHeight = 1.8f;

    static SpawnPlacement of(const SpawnMarker& marker);

    bool isObstructed(physics::PhysicsWorld& physics, float radius, const scene::Object* ignored = nullptr) const;

    // Moves the placement to a free spot nearby, trying rings that grow outward; false if none of the tries is free.
    bool adjust(physics::PhysicsWorld& physics, float radius, int tries, const scene::Object* ignored = nullptr);

    // A free placement at a random marker of the tag (any marker when none has it); none when every one is taken.
    static std::optional<SpawnPlacement> pick(physics::PhysicsWorld& physics, std::string_view tag,
                                              const scene::Object* ignored = nullptr);
};

} // namespace first_person
