#pragma once

#include "platform/physics/Collider.h"

namespace physics {

// Which sides a character's move touched something on.
enum CollisionFlags : std::uint8_t { kNoCollision = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

// An upright capsule that a character walks with: it moves only when told to, sliding along what it meets, climbing
// steps up to `stepOffset` and slopes up to `slopeLimit`, and keeping to the ground on the way down. It is a collider
// on its object's layer, so casts and triggers meet it, and dynamic bodies bump into it; it is never pushed.
//
// Sizes are in metres and are not scaled by the object; the height counts the round ends; `center` is the capsule's
// middle in the object's space (an object standing on its feet has it at half the height).
class CharacterCapsule final : public Collider {
public:
    struct Shape {
        float radius = 0.5f;
        float height = 2;
        float stepOffset = 0.3f; // Metres.
        float slopeLimit = 45;   // Degrees from level.
    };

    CharacterCapsule() = default;
    explicit CharacterCapsule(const Shape& shape) : settings_(shape) {}

    const Shape& shape() const { return settings_; }
    void setShape(const Shape& shape);

    // Moves by up to this much in world space, and tells which sides met something. A character is grounded while its
    // last move ended on the ground, so a move needs a downward part (gravity) to keep it.
    CollisionFlags move(Vec3 motion);

    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    CollisionFlags collisionFlags() const { return flags_; }

    // Of the last move, over the frame's game time.
    Vec3 velocity() const { return velocity_; }

protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convex) override;
    bool isCharacter() const override { return true; }

private:
    Shape settings_;
    CollisionFlags flags_ = kNoCollision;
    Vec3 velocity_;
};

} // namespace physics
