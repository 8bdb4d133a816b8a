/*
 * Registers the joint with the physics world while it is enabled. If the world has no such system,
 * the joint stays unheld and nothing is logged.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace physics {

Joint::Joint() = default;

Joint::Joint(RigidBody& connected, const Settings& settings) : connected_(&connected), settings_(settings) {}

Joint::~Joint() = default;

void Joint::onEnable() {
    if (PhysicsWorld* physics = world().findSystem<PhysicsWorld>()) physics->add(*this);
}

void Joint::onDisable() {
    if (physics_) physics_->remove(*this);
}

} // namespace physics
