#pragma once

#include "platform/render/GlyphSource.h"
#include "platform/text/Typesetter.h"

// The glyphs of text that stands in the world, such as the kill count on a gun, set by the typesetter in the game's
// own typefaces and drawn from its atlas. The text is taken literally, on one line per line feed, with font fallback
// and shaping as on screen. The typesetter is borrowed: it must outlive every call.
//
//     graphics.setGlyphSource(std::make_shared<text::WorldGlyphs>(ui.typesetter()));
namespace text {

class WorldGlyphs : public render::GlyphSource {
public:
    explicit WorldGlyphs(Typesetter& typesetter, Family family = Family::Title, bool bold = true);

    const render::TexturePtr& texture() const override { return typesetter_.atlas().texture(); }
    core::Vec2 layout(std::string_view text, std::vector<render::GlyphQuad>& quads) override;
    std::uint32_t generation() const override { return typesetter_.atlas().generation(); }

    // The size glyphs are drawn at in the atlas. World text is seen at a few dozen pixels at most; sharper glyphs would
    // only shimmer once they are drawn smaller.
    static constexpr float kPixelsPerEm = 48;

private:
    Typesetter& typesetter_;
    TextSettings settings_;
};

} // namespace text
