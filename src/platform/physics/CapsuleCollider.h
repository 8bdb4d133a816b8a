#pragma once

#include "platform/physics/Collider.h"

namespace physics {

enum class Axis { X, Y, Z };

// A cylinder with round ends along one of the object's axes. The height counts the ends, and is never less than the
// diameter.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis axis = Axis::Y, Vec3 center = {})
        : radius_(radius), height_(height), axis_(axis) {
        setCenter(center);
    }

    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis axis() const { return axis_; }

protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convex) override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Axis axis_ = Axis::Y;
};

} // namespace physics
