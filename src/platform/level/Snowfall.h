#pragma once

#include "platform/render/Effect.h"

#include <span>
#include <vector>

namespace level {

// Flakes that drift down in a box round whoever is drawing, so snow falls everywhere the camera goes at the cost of
// one box of flakes. They wrap round the box rather than being born and dying, which keeps the count steady.
class Snowfall : public render::Effect {
public:
    // A roof or ceiling: no flake shows below it within its outline.
    struct Shelter {
        core::Vec3 centre;
        core::Vec2 halfSize; // Along the shelter's own x and z.
        core::Quat inverseTurn;
    };
    std::vector<Shelter> shelters;

    int flakes = 700;
    float boxSide = 24;     // Metres.
    float fallSpeed = 1.1f; // Metres a second.
    float flakeSize = 0.045f;

    void build(render::EffectGeometry& geometry, const render::EffectView& view) override;

protected:
    void onStart() override;

private:
    bool isSheltered(core::Vec3 point, std::span<const Shelter* const> near) const;

    std::vector<core::Vec4> seeds_; // Place in the box, and a phase for the sway.
    std::vector<const Shelter*> near_;
};

} // namespace level
