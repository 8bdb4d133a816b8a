#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

namespace weapons {

// Marks a part that takes the skin, and keeps the plain colour that it shows when it has none, so that a dressing
// that finds no skin puts the part back as it was made rather than leaving the previous weapon's look.
class BodyPart : public scene::Behaviour {
public:
    BodyPart() = default;
    explicit BodyPart(core::Color plain) : plainColor(plain) {}

    core::Color plainColor = core::kWhite;
};

} // namespace weapons
