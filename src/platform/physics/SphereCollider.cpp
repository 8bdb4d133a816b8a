/*
 * Builds a Bullet sphere whose radius is at least 0.001, even from a zero radius or scale.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/BulletWorld.h"

namespace physics {

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale, bool) {
    return std::make_unique<btSphereShape>(
        std::max(std::abs(radius_) * glm::max(scale.x, glm::max(scale.y, scale.z)), 1e-3f));
}

} // namespace physics
