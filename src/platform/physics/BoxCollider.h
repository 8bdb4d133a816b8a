#pragma once

#include "platform/physics/Collider.h"

namespace physics {

// A box of the given full size along the object's axes.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : size_(size) { setCenter(center); }

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convex) override;

private:
    Vec3 size_{1, 1, 1};
};

} // namespace physics
