#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace scene {

using core::Mat4;
using core::Quat;
using core::Vec3;

// Where an object stands. "Local" values are relative to its parent; all others are in world space, worked out when
// they are asked for.
class Transform {
public:
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return core::toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }

    void setLocalPosition(Vec3 position) { change(localPosition_, position); }
    void setLocalRotation(Quat rotation) { change(localRotation_, rotation); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(core::fromEuler(degrees)); }
    void setLocalScale(Vec3 scale) { change(localScale_, scale); }

    Vec3 position() const { return placed().matrix[3]; }
    Quat rotation() const { return placed().rotation; }
    Vec3 eulerAngles() const { return core::toEuler(rotation()); }
    Vec3 scale() const { return placed().scale; } // Exact unless an unevenly scaled parent has turned children.
    const Mat4& worldMatrix() const { return placed().matrix; }

    Vec3 forward() const { return rotation() * core::kForward; }
    Vec3 right() const { return rotation() * core::kRight; }
    Vec3 up() const { return rotation() * core::kUp; }

    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(core::fromEuler(degrees)); }

    // Turns about the object's own axes.
    void rotate(Vec3 eulerDegrees);
    void lookAt(Vec3 point, Vec3 up = core::kUp);

    Vec3 pointToWorld(Vec3 local) const { return worldMatrix() * core::Vec4{local, 1}; }
    Vec3 pointToLocal(Vec3 world) const;

    // Differs from its earlier values whenever the world matrix may have changed.
    std::uint32_t poseRevision() const { return placed().revision; }

    // Differs from its earlier values whenever anything at or below this object has moved, been switched, reordered,
    // added or removed. It lets a cache of a whole branch, such as a screen's layout, skip unchanged frames.
    std::uint32_t branchRevision() const { return branchRevision_; }
    void markBranchChanged();

protected:
    Transform() = default;
    ~Transform() = default;

    void follow(Transform* parent, bool keepWorldPose);

private:
    struct Placement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t revision = 0;
        std::uint32_t parentRevision = 0;
        bool stale = true;
    };

    const Placement& placed() const;

    template <class Value>
    void change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        placement_.stale = true;
        markBranchChanged();
    }

    Transform* followed_ = nullptr;
    std::uint32_t branchRevision_ = 0;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    mutable Placement placement_;
};

} // namespace scene
