/*
 * Pushes a rigid body up on each physics step while its action point lies below the water line
 * plus the float height. The first step only looks the body up, so the push starts on a later one.
 */
#include "platform/level/FloatingObjectOnWater.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace level {

void FloatingObjectOnWater::onPhysicsStep() {
    if (!rigidBodyInst_) {
        rigidBodyInst_ = object().get<physics::RigidBody>();
        return;
    }
    if (!floatingOnRiverActive) return;
    physics::RigidBody& body = *rigidBodyInst_;
    actionPoint = object().position() + object().rotation() * bouncyCenterOffset;
    // With the default fields, a point at y = -0.5 gives 0.5, y = -2 gives 2, and y = 0 gives 0,
    // which ends the push.
    forceFactor = 1 - (actionPoint.y - waterLevel) / floatHeight;
    if (forceFactor <= 0) return;
    const auto* physics = world().findSystem<physics::PhysicsWorld>();
    const core::Vec3 gravity = physics ? physics->gravity() : core::Vec3{0, -9.81f, 0};
    // Rising at 2 with the default damping takes 0.1 off the factor; sinking adds to it.
    upLift = -gravity * (forceFactor - body.velocity().y * bounceDamp);
    body.addForceAtPosition(upLift, actionPoint);
}

void FloatingObjectOnWater::onTriggerEnter(physics::Collider& other) {
    const std::string_view name = other.object().name();
    if (name.find("OutlineCollider") != std::string_view::npos) floatingOnRiverActive = false;
    if (name.find("BottomDestroyer") != std::string_view::npos) object().destroy();
}

} // namespace level
