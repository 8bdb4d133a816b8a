#pragma once

#include "platform/core/Math.h"

namespace scene {
class Object;
}

namespace physics {

class Collider;
class RigidBody;

// What a cast met, in world space. The pointers are good until the frame ends, like any pointer to a scene object.
struct Hit {
    core::Vec3 point;
    core::Vec3 normal;  // Of the surface that was met, pointing out of it.
    float distance = 0; // Along the cast, from its start; for a sphere, how far its centre travelled.
    Collider* collider = nullptr;

    scene::Object& object() const;
    RigidBody* body() const; // The body that the collider moves with, if any.
};

} // namespace physics
