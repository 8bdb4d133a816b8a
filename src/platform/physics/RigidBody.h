#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <memory>

class btRigidBody;
class btCompoundShape;
class btMotionState;

namespace physics {

using core::Quat;
using core::Vec3;

class Collider;
class PhysicsWorld;

// How a push is given: a force in newtons or an acceleration, both spread over the next physics step; an impulse in
// newton seconds or a change of velocity, both at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Moves its object by physics, with the colliders on that same object as its shape. It may be added while the game
// runs; it then takes the object's pose and starts at rest.
//
// A dynamic body is simulated on the fixed physics step, and writes its object's pose after the steps of each frame,
// blended between the last two steps so that motion looks smooth at any frame rate. Code that moves the object moves
// the body there. A kinematic body is not simulated: it follows its object's transform, pushing dynamic bodies aside.
//
// Velocities are in m/s and degrees per second, masses in kilograms. Pushes and velocity changes on a body that is
// switched off are lost.
class RigidBody : public scene::Behaviour {
public:
    RigidBody();
    explicit RigidBody(float mass, bool kinematic = false);
    ~RigidBody() override;

    float mass() const { return mass_; }

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    bool usesGravity() const { return gravity_; }

    // Slowing per second without contact, as a share of the speed.
    float drag() const { return drag_; }
    float angularDrag() const { return angularDrag_; }
    void setDrag(float drag, float angularDrag);

    // Whether its object is drawn blended between steps (on by default); off, it shows the last step.
    bool interpolates() const { return interpolate_; }
    void setInterpolate(bool interpolate) { interpolate_ = interpolate; }

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 degreesPerSecond);

    // The pose of the last physics step, which the drawn pose trails.
    Vec3 position() const;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

    // A push away from the centre that fades to nothing at the radius (radius 0: no fading). The upward modifier
    // lowers the centre by so many metres, so that bodies are also thrown up.
    void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // A sleeping body is not simulated until something touches, pushes or moves it.
    bool isSleeping() const;

    bool isInWorld() const { return physics_ != nullptr; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btMotionState> motion_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> parts_; // Child i of the shape.
    Pose previous_;
    Pose current_;
    Pose written_;
    std::uint32_t writtenRevision_ = 0;
    Vec3 velocityBeforeStep_;
    Vec3 builtScale_;
    int builtLayer_ = 0;
    int depth_ = 0;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool gravity_ = true;
    bool interpolate_ = true;
};

} // namespace physics
