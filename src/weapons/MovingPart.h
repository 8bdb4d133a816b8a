#pragma once

#include "platform/animation/Animatable.h"
#include "platform/model/ModelMesh.h"
#include "platform/scene/Behaviour.h"

#include <utility>

namespace weapons {

// A part of a weapon that moves against its parent: a slide or bolt that runs back, a magazine that drops out, a
// trigger or a finger that turns. Clips drive its property "motion", the share of the movement from 0 (at rest) to 1,
// so one clip serves every gun of a class whatever its size.
class MovingPart : public scene::Behaviour, public animation::Animatable {
public:
    MovingPart() = default;
    MovingPart(model::Motion motion, core::Vec3 restPosition, core::Quat restRotation)
        : motion_(std::move(motion)), restPosition_(restPosition), restRotation_(restRotation) {}

    float share() const { return share_; }
    void setShare(float share);

    bool readAnimated(std::string_view property, std::span<float> value) const override;
    void writeAnimated(std::string_view property, std::span<const float> value) override;

private:
    model::Motion motion_;
    core::Vec3 restPosition_;
    core::Quat restRotation_;
    float share_ = 0;
};

} // namespace weapons
