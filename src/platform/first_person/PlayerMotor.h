#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <string_view>

namespace physics {
class CharacterCapsule;
}

// Walks the player with the character capsule on its object: it reads the hub's move input and activities each frame
// and moves once per frame by the frame's time, so walking, running, jumping and falling come out the same at 30 and
// 60 frames a second. Steps, slopes and sliding along walls are the capsule's. It provides the hub's `Position` (the
// feet; setting it moves the player there) and `Velocity`, answers whether `Jump`, `Run` and standing up from
// `Crouch` may start, and hears `Stop`, `ForceImpact` and sends `FallImpact` on landing.
//
// Speeds are m/s, heights metres, gravity m/s². `MotorAcceleration` is the weapon's share of the walking pace:
// `kFullAcceleration` walks at full speed, half of it at half (the firing slow-down).
namespace first_person {

class PlayerEventHub;

class PlayerMotor : public scene::Behaviour {
public:
    static constexpr float kFullAcceleration = 0.18f;

    float walkSpeed = 4;
    float runSpeed = 6.5f;
    float crouchSpeed = 1.44f;
    float MotorAcceleration = kFullAcceleration;

    // How quickly the pace follows the stick: the share of the difference closed in a second, on the ground and in
    // the air.
    float groundResponse = 0.99999f;
    float airResponse = 0.9f;

    float gravity = 18;
    float jumpHeight = 1.0f;

    float radius = 0.35f;
    float standHeight = 1.8f;
    float crouchHeight = 1.15f;
    float stepOffset = 0.4f;
    float slopeLimit = 46;

    // A landing faster than this sends `FallImpact`.
    float impactSpeed = 6;

    // The top speed of a preset ("Default", "Run", "Crouch") reached after accelerating for that long.
    float CalculateMaxSpeed(std::string_view state, float accelerationDuration) const;

    core::Vec3 velocity() const { return velocity_; }
    bool isGrounded() const;
    bool isCrouched() const { return crouched_; }

    // Whether a standing capsule would fit where the player is.
    bool hasHeadroom() const;

    // Places the feet there at once, standing still.
    void teleport(core::Vec3 feet);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void step(float seconds);
    void setCrouched(bool crouched);
    float topSpeed() const;

    core::Handle<PlayerEventHub> hub_;
    core::Handle<physics::CharacterCapsule> capsule_;
    core::Vec3 velocity_;
    bool crouched_ = false;
    bool airborne_ = false;
};

} // namespace first_person
