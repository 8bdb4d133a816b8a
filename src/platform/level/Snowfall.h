#pragma once

#include "platform/render/Effect.h"

namespace level {

// Flakes that drift down in a box round whoever is drawing, so snow falls everywhere the camera goes at the cost of
// one box of flakes. They wrap round the box rather than being born and dying, which keeps the count steady.
class Snowfall : public render::Effect {
public:
    int flakes = 700;
    float boxSide = 24;     // Metres.
    float fallSpeed = 1.1f; // Metres a second.
    float flakeSize = 0.045f;

    void build(render::EffectGeometry& geometry, const render::EffectView& view) override;

protected:
    void onStart() override;

private:
    std::vector<core::Vec4> seeds_; // Place in the box, and a phase for the sway.
};

} // namespace level
