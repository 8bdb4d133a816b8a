#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <memory>

class btTypedConstraint;

namespace physics {

using core::Vec3;

class PhysicsWorld;
class RigidBody;

// Holds the rigid body on its own object to another one at an anchor, as a ragdoll's limb hangs from its parent. The
// two bodies do not collide with each other. The limits count from the pose in which both bodies first stand in the
// world together; angles are in degrees.
//
// A cone-twist joint lets the limb swing within a cone about its axis (two half angles, about the anchor frame's y
// and z) and twist about the axis itself by up to the twist angle either way. A hinge turns only about its axis,
// between the low and high angles.
class Joint : public scene::Behaviour {
public:
    enum class Kind { ConeTwist, Hinge };

    struct Settings {
        Kind kind = Kind::ConeTwist;
        Vec3 anchor;        // In the object's space.
        Vec3 axis{1, 0, 0}; // In the object's space.
        float swing1 = 30;  // Cone-twist only.
        float swing2 = 30;  // Cone-twist only.
        float twist = 20;   // Cone-twist only.
        float low = -90;    // Hinge only.
        float high = 0;     // Hinge only.
    };

    Joint();
    Joint(RigidBody& connected, const Settings& settings);
    ~Joint() override;

    RigidBody* connectedBody() const { return connected_; }
    const Settings& settings() const { return settings_; }

    // Whether it holds its two bodies now.
    bool isHolding() const { return constraint_ != nullptr; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* physics_ = nullptr;
    core::Handle<RigidBody> connected_;
    Settings settings_;
    std::unique_ptr<btTypedConstraint> constraint_;
    RigidBody* heldA_ = nullptr;
    RigidBody* heldB_ = nullptr;
};

} // namespace physics
