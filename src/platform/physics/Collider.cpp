/*
 * Passes a collider's changes, and its switching on and off, to the physics world, which builds
 * and places the shapes. Out of the world the setters just store their value, which is used once
 * the collider is added.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger && physics_) physics_->rebuild(*this);
}

void Collider::setCenter(Vec3 center) {
    if (std::exchange(center_, center) != center && physics_) physics_->rebuild(*this);
}

RigidBody* Collider::body() const { return body_; }

Bounds Collider::bounds() const {
    if (!physics_ || !shape_) {
        const Vec3 centre = object().pointToWorld(center_);
        return {centre, centre};
    }
    btVector3 min;
    btVector3 max;
    // A solid part of a body has no standing object, so its box comes from the scene object's
    // pose, with the centre scaled by absolute values as assemble() does for the compound's
    // children.
    if (standing_) {
        shape_->getAabb(standing_->getWorldTransform(), min, max);
    } else {
        const Vec3 scale = glm::abs(object().scale());
        shape_->getAabb(toBullet(object().position() + object().rotation() * (center_ * scale), object().rotation()),
                        min, max);
    }
    return {fromBullet(min), fromBullet(max)};
}

void Collider::reshape() {
    if (physics_) physics_->rebuild(*this);
}

void Collider::onEnable() {
    if (PhysicsWorld* physics = world().findSystem<PhysicsWorld>()) {
        physics->add(*this);
    } else {
        core::logError("{} has a collider, but the world has no physics", object().name());
    }
}

void Collider::onDisable() {
    if (physics_) physics_->remove(*this);
}

} // namespace physics
