#include "platform/first_person/PlayerMotor.h"

#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace first_person {
namespace {

// A grounded move always goes down a little, which keeps the capsule on the ground down slopes and steps.
constexpr float kGroundHold = 1.0f;

// Fall speeds are reported in these units, so that 1 is a hard landing.
constexpr float kFallImpactUnit = 10;

// Standing up checks this much clearance above the crouched head.
constexpr float kHeadroomMargin = 0.02f;

} // namespace

float PlayerMotor::CalculateMaxSpeed(std::string_view state, float accelerationDuration) const {
    const float pace = state == "Run" ? runSpeed : state == "Crouch" ? crouchSpeed : walkSpeed;
    const float reached = 1 - std::pow(1 - core::clamp01(groundResponse), std::max(accelerationDuration, 0.0f));
    return pace * MotorAcceleration / kFullAcceleration * reached;
}

bool PlayerMotor::isGrounded() const { return capsule_ && capsule_->isGrounded(); }

void PlayerMotor::onCreate() {
    capsule_ = object().get<physics::CharacterCapsule>();
    if (!capsule_) {
        capsule_ = &object().add<physics::CharacterCapsule>(physics::CharacterCapsule::Shape{
            .radius = radius, .height = standHeight, .stepOffset = stepOffset, .slopeLimit = slopeLimit});
    }
    capsule_->setCenter({0, standHeight / 2, 0});
}

void PlayerMotor::onEnable() {
    hub_ = PlayerEventHub::of(object());
    if (!hub_) return;
    PlayerEventHub& hub = *hub_;
    hub.Position.provide(
        this, [this] { return object().position(); }, [this](core::Vec3 feet) { teleport(feet); });
    hub.Velocity.provide(this, [this] { return velocity_; });
    hub.Jump.addStartCondition(this, [this] { return isGrounded() && !crouched_; });
    hub.Run.addStartCondition(this, [this] { return !crouched_; });
    hub.Crouch.addStopCondition(this, [this] { return hasHeadroom(); });
    hub.Crouch.started.subscribe(this, [this] {
        setCrouched(true);
        if (hub_ && hub_->Run.isActive()) hub_->Run.stop();
    });
    hub.Crouch.stopped.subscribe(this, [this] { setCrouched(false); });
    hub.Jump.started.subscribe(this, [this] {
        velocity_.y = std::sqrt(2 * gravity * jumpHeight);
        airborne_ = true;
    });
    hub.Stop.subscribe(this, [this] {
        velocity_ = {};
        if (hub_ && hub_->Jump.isActive()) hub_->Jump.stop();
    });
    hub.ForceImpact.subscribe(this, [this](core::Vec3 push) { velocity_ += push; });
}

void PlayerMotor::onDisable() {
    if (hub_) hub_->unregister(this);
}

void PlayerMotor::teleport(core::Vec3 feet) {
    object().setPosition(feet);
    velocity_ = {};
    airborne_ = false;
}

float PlayerMotor::topSpeed() const {
    const float pace = crouched_ ? crouchSpeed : hub_ && hub_->Run.isActive() ? runSpeed : walkSpeed;
    return pace * std::max(MotorAcceleration, 0.0f) / kFullAcceleration;
}

bool PlayerMotor::hasHeadroom() const {
    if (!crouched_) return true;
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    if (!physics) return true;
    // A ball the capsule's width, swept from the crouched head to the standing head, must meet nothing but the
    // player's own colliders.
    const core::Vec3 feet = object().position();
    const core::Vec3 from = feet + core::Vec3{0, crouchHeight - radius, 0};
    const float rise = standHeight - crouchHeight + kHeadroomMargin;
    for (const physics::Hit& hit : physics->sphereCastAll(from, radius * 0.95f, core::kUp, rise)) {
        if (!hit.object().isAtOrBelow(object().root())) return false;
    }
    return true;
}

void PlayerMotor::setCrouched(bool crouched) {
    crouched_ = crouched;
    if (!capsule_) return;
    const float height = crouched ? crouchHeight : standHeight;
    physics::CharacterCapsule::Shape shape = capsule_->shape();
    shape.height = height;
    capsule_->setShape(shape);
    capsule_->setCenter({0, height / 2, 0});
}

void PlayerMotor::onUpdate() {
    if (auto* relay = object().get<PlayerInputRelay>()) relay->relay();
    step(time().delta());
}

void PlayerMotor::step(float seconds) {
    if (seconds <= 0 || !capsule_ || !hub_) return;
    PlayerEventHub& hub = *hub_;
    const core::Vec2 stick = hub.InputMoveVector.get();

    // The stick is read in the body's heading, which the camera turns.
    const float yaw = hub.Rotation.tryGet().value_or(core::Vec2{0, object().eulerAngles().y}).y;
    const core::Quat heading = core::fromEuler({0, yaw, 0});
    const core::Vec3 wish = heading * core::Vec3{stick.x, 0, stick.y};
    const core::Vec3 target = wish * topSpeed();

    const bool grounded = capsule_->isGrounded() && !airborne_;
    const float share = CommonUtility::frameShare(grounded ? groundResponse : airResponse, seconds);
    core::Vec3 horizontal{velocity_.x, 0, velocity_.z};
    horizontal += (target - horizontal) * share;

    // The fall is integrated exactly for a constant pull, so a jump rises as high at any frame rate.
    float rise;
    if (grounded) {
        velocity_.y = 0;
        rise = -kGroundHold * seconds;
    } else {
        rise = velocity_.y * seconds - 0.5f * gravity * seconds * seconds;
        velocity_.y -= gravity * seconds;
    }
    const float fallSpeed = -velocity_.y;

    const core::Vec3 before = object().position();
    const physics::CollisionFlags flags = capsule_->move(horizontal * seconds + core::Vec3{0, rise, 0});
    const core::Vec3 moved = object().position() - before;

    // What a wall took off the move is gone from the pace too, so nothing builds up against it.
    const core::Vec3 achieved{moved.x / seconds, 0, moved.z / seconds};
    if (glm::length(achieved) < glm::length(horizontal)) horizontal = achieved;
    velocity_.x = horizontal.x;
    velocity_.z = horizontal.z;

    if ((flags & physics::kCollidedAbove) && velocity_.y > 0) velocity_.y = 0;
    const bool landed = (flags & physics::kCollidedBelow) && velocity_.y <= 0;
    if (landed) {
        if (airborne_ || !grounded) {
            if (fallSpeed > impactSpeed) hub.FallImpact.send(fallSpeed / kFallImpactUnit);
        }
        airborne_ = false;
        velocity_.y = 0;
        if (hub.Jump.isActive()) hub.Jump.stop();
    } else if (!capsule_->isGrounded()) {
        airborne_ = true;
    }
}

} // namespace first_person
