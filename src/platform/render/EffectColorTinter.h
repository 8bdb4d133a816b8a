#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

// Gives the particle systems of an effect one colour: every `ParticleSystem` on its object and below takes the
// colour's red, green and blue at the start and end of their particles' lives, keeping the transparency each system
// has of its own, so a fade-out stays a fade-out. Unlit surfaces of the effect (glows, beams) take it too.
namespace render {

class EffectColorTinter : public scene::Behaviour {
public:
    core::Color color = core::kWhite;

    void setColor(core::Color tint);
};

} // namespace render
