#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace physics {

using core::Quat;
using core::Vec3;

class PhysicsWorld;
class RigidBody;

// An upright box in world space.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

// A shape that stands in the physics world while it runs, on its object's layer. Sizes are in the object's own
// units, so they grow with its world scale; `center` is a point in the object's space.
//
// A collider on an object with a rigid body moves with that body; any other collider stands still, and follows its
// object when code moves it. A trigger stops nothing: it only reports overlaps (see TriggerListener).
//
// Changes take effect at once. The physics world must be one of the world's systems.
class Collider : public scene::Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

    // Whether it stands in the physics world now.
    bool isInWorld() const { return physics_ != nullptr; }

    // The body that it moves with, if any.
    RigidBody* body() const;

    // Around its shape as it stands now; only its centre while it is out of the world.
    Bounds bounds() const;

protected:
    // Rebuilds the shape after a change of size.
    void reshape();

    // The shape at this world scale, centred on the origin; convex when it is to move with a body. Null for one that
    // cannot be built, after an error.
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convex) = 0;

    // A character's capsule moves by itself and stays out of bodies.
    virtual bool isCharacter() const { return false; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class CharacterCapsule;
    friend class PhysicsWorld;

    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> standing_; // Unless it is part of a body.
    RigidBody* body_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t poseRevision_ = 0;
    Vec3 builtScale_;
    int builtLayer_ = 0;
    Vec3 center_;
    bool trigger_ = false;
};

} // namespace physics
