/*
 * Passes pushes and speeds from game code to a Bullet body, and reads speeds and position back
 * from it. Nothing here creates that body: enabling only registers the component with the physics
 * world, and while there is no body, reads give zero and pushes are dropped. The plain and
 * explosion pushes both end in addForceAtPosition, which picks Bullet's force or impulse call.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {
namespace {

constexpr float kDegreesPerRadian = 180 / core::kPi;

} // namespace

RigidBody::RigidBody() = default;

RigidBody::RigidBody(float mass, bool kinematic) : mass_(mass), kinematic_(kinematic) {}

RigidBody::~RigidBody() = default;

void RigidBody::setKinematic(bool kinematic) {
    // The new value is stored before the rebuild, so the rebuild sees it; setting the same value
    // again rebuilds nothing.
    if (std::exchange(kinematic_, kinematic) != kinematic && physics_) physics_->rebuild(*this);
}

void RigidBody::setDrag(float drag, float angularDrag) {
    drag_ = drag;
    angularDrag_ = angularDrag;
    if (physics_) physics_->rebuild(*this);
}

Vec3 RigidBody::velocity() const { return body_ ? fromBullet(body_->getLinearVelocity()) : Vec3{}; }

void RigidBody::setVelocity(Vec3 velocity) {
    if (!body_ || kinematic_) return;
    body_->setLinearVelocity(toBullet(velocity));
    // Bullet does not wake a body when its velocity is set. A zero velocity leaves a sleeping body
    // asleep.
    if (velocity != Vec3{}) body_->activate(true);
}

Vec3 RigidBody::angularVelocity() const {
    return body_ ? fromBullet(body_->getAngularVelocity()) * kDegreesPerRadian : Vec3{};
}

void RigidBody::setAngularVelocity(Vec3 degreesPerSecond) {
    if (!body_ || kinematic_) return;
    body_->setAngularVelocity(toBullet(degreesPerSecond / kDegreesPerRadian));
    if (degreesPerSecond != Vec3{}) body_->activate(true);
}

Vec3 RigidBody::position() const { return body_ ? fromBullet(body_->getWorldTransform().getOrigin()) : Vec3{}; }

void RigidBody::addForce(Vec3 force, ForceMode mode) { addForceAtPosition(force, position(), mode); }

void RigidBody::addForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    if (!body_ || kinematic_ || force == Vec3{}) return;
    const float mass = std::max(mass_, 1e-3f);
    // Bullet wants the point relative to the body's origin, in world axes. From addForce the arm
    // is zero, so the push causes no spin.
    const btVector3 arm = toBullet(point) - body_->getWorldTransform().getOrigin();
    switch (mode) {
    case ForceMode::Force: body_->applyForce(toBullet(force), arm); break;
    // Multiplying by the mass cancels Bullet's division by it: an acceleration of 2 on 5 kg is
    // applied as a force of 10.
    case ForceMode::Acceleration: body_->applyForce(toBullet(force * mass), arm); break;
    case ForceMode::Impulse: body_->applyImpulse(toBullet(force), arm); break;
    case ForceMode::VelocityChange: body_->applyImpulse(toBullet(force * mass), arm); break;
    }
    body_->activate(true);
}

void RigidBody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
    if (!body_ || kinematic_) return;
    const Vec3 from = centre - core::kUp * upwardsModifier;
    const Vec3 offset = position() - from;
    const float distance = glm::length(offset);
    // The cutoff measures from the true centre, the fading from the lowered one. With radius 10,
    // modifier 3 and a body 4 m to the side, the distance is 5 and the share 0.5.
    if (radius > 0 && glm::length(position() - centre) > radius) return;
    const float share = radius > 0 ? 1 - std::min(distance / radius, 1.0f) : 1;
    // A body right at the lowered centre has no direction of its own, and dividing by its distance
    // would give NaN.
    const Vec3 direction = distance > 1e-5f ? offset / distance : core::kUp;
    addForce(direction * force * share, mode);
}

bool RigidBody::isSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::onEnable() {
    if (PhysicsWorld* physics = world().findSystem<PhysicsWorld>()) {
        physics->add(*this);
    } else {
        core::logError("{} has a rigid body, but the world has no physics", object().name());
    }
}

void RigidBody::onDisable() {
    if (physics_) physics_->remove(*this);
}

} // namespace physics
