#pragma once

#include "platform/physics/Collider.h"

namespace physics {

// A ball; an uneven scale grows it by its largest axis.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 center = {}) : radius_(radius) { setCenter(center); }

    float radius() const { return radius_; }

protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convex) override;

private:
    float radius_ = 0.5f;
};

} // namespace physics
