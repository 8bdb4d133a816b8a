#pragma once

#include "platform/render/Effect.h"

namespace render {

// A picture laid flat on a surface, such as a bullet hole or a splash: a square in the object's x-y plane, as wide as
// the object's scale, drawn a hair in front of whatever it lies on. Place the object with its forward axis into the
// surface.
class Decal : public Effect {
public:
    TexturePtr texture;
    core::Color color = core::kWhite;
    Blend blend = Blend::Transparent;

    void build(EffectGeometry& geometry, const EffectView& view) override;
};

} // namespace render
