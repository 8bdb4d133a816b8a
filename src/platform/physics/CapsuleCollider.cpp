/*
 * Builds the library's capsule for the chosen axis from the collider's radius and height, after
 * applying the object's scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/BulletWorld.h"

namespace physics {

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale, bool) {
    const int along = static_cast<int>(axis_);
    // The two other axes, wrapping round: for Y these are Z and X. The larger scale wins, since a
    // capsule's section stays round.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float radius = std::max(std::abs(radius_) * across, 1e-3f);
    // The library counts the height without the round ends: height 2 and radius 0.5 leave 1.
    const float straight = std::max(std::abs(height_) * scale[along] - 2 * radius, 0.0f);
    switch (axis_) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, straight);
    case Axis::Y: return std::make_unique<btCapsuleShape>(radius, straight);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, straight);
    }
    return nullptr;
}

} // namespace physics
