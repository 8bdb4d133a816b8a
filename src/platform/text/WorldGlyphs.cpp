#include "platform/text/WorldGlyphs.h"

namespace text {

WorldGlyphs::WorldGlyphs(Typesetter& typesetter, Family family, bool bold) : typesetter_(typesetter) {
    settings_.family = family;
    settings_.size = 1; // Placed glyphs come out in ems.
    settings_.bold = bold;
    settings_.richText = false;
    settings_.wrap = false;
}

core::Vec2 WorldGlyphs::layout(std::string_view text, std::vector<render::GlyphQuad>& quads) {
    quads.clear();
    const ShapedText shaped = typesetter_.shape(text, settings_);
    const TextBlock block = typesetter_.place(shaped, settings_, {0, 0}, kPixelsPerEm);
    // Placed from a box's top edge at y = 0, the first baseline lies one ascent below it, on a whole pixel.
    const float firstBaseline = -std::round(shaped.metrics.ascender * kPixelsPerEm) / kPixelsPerEm;
    const core::Vec2 lift{0, -firstBaseline};
    quads.reserve(block.glyphs.size());
    for (const PlacedGlyph& glyph : block.glyphs)
        quads.push_back({{glyph.area.min + lift, glyph.area.max + lift}, glyph.uv});
    return block.extent;
}

} // namespace text
