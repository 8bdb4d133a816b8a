#pragma once

#include "platform/render/Effect.h"
#include "platform/render/GlyphSource.h"

#include <string>

namespace render {

// Text standing in the world, such as the kill count on a weapon: it lies in the object's x-y plane, read from in
// front (from -z), with its glyphs from the Graphics' glyph source. The middle of the first line's capitals and digits
// lies on the object's origin, at its left, centre or right by the anchor.
class TextMesh : public Effect {
public:
    enum class Anchor { Left, Centre, Right };

    std::string text;
    core::Color color = core::kWhite;
    float lineHeight = 0.1f; // In metres.
    Anchor anchor = Anchor::Centre;

    void build(EffectGeometry& geometry, const EffectView& view) override;

private:
    std::vector<GlyphQuad> glyphs_;
    std::string laidOut_;
    const GlyphSource* laidOutBy_ = nullptr;
    std::uint32_t laidOutGeneration_ = 0;
    core::Vec2 extent_;
};

} // namespace render
