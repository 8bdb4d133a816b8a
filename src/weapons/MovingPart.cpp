/*
 * Poses the part from a single share. Each write starts from the stored rest pose, so shares never
 * add up, and the offset runs along the part's own resting axes.
 */
#include "weapons/MovingPart.h"

#include "platform/scene/Object.h"

namespace weapons {

void MovingPart::setShare(float share) {
    share_ = share;
    object().setLocalPosition(restPosition_ + restRotation_ * motion_.offsetAt(share));
    object().setLocalRotation(restRotation_ * motion_.turnAt(share));
}

bool MovingPart::readAnimated(std::string_view property, std::span<float> value) const {
    if (property != "motion" || value.size() != 1) return false;
    value[0] = share_;
    return true;
}

void MovingPart::writeAnimated(std::string_view, std::span<const float> value) { setShare(value[0]); }

} // namespace weapons
