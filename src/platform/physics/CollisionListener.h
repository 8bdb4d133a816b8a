#pragma once

#include "platform/core/Math.h"

namespace physics {

class Collider;

// One side's view of a touch between two solid colliders.
struct Collision {
    Collider& self;
    Collider& other;
    core::Vec3 relativeVelocity; // Of this side against the other, in m/s, as they came together.
    core::Vec3 point;
    core::Vec3 normal; // Pointing from the other side toward this one.
};

// Hears the touches of solid colliders where at least one side is a rigid body. Any behaviour on either collider's
// object may take this interface. `onCollisionEnter` comes in the physics step in which the two first touch, and
// `onCollisionExit` when they part, or when either leaves the physics world (the remaining side hears it at once).
class CollisionListener {
public:
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(Collider&) {}

protected:
    ~CollisionListener() = default;
};

} // namespace physics
