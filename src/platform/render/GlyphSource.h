#pragma once

#include "platform/render/Texture.h"

#include <string_view>
#include <vector>

namespace render {

// One glyph of laid-out text, in ems: the baseline of the first line is y = 0, lines go down, and x grows to the
// right. `uv` is its place in the source's texture (null texture: the quad is filled).
struct GlyphQuad {
    core::Rect area;
    core::Rect uv;
};

// Turns text into glyph quads for 3D text. The font system provides one; until then a built-in blocky font serves.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    virtual const TexturePtr& texture() const = 0;

    // Replaces the contents of `quads`; also gives the size of the whole text in ems.
    virtual core::Vec2 layout(std::string_view text, std::vector<GlyphQuad>& quads) = 0;

    // Rises whenever quads laid out before may point at the wrong place in the texture, as when an atlas is cleared.
    virtual std::uint32_t generation() const { return 0; }
};

// The built-in font: square pixels drawn as quads, no texture needed. Its capitals are 7/12 of an em tall.
class BlockGlyphs : public GlyphSource {
public:
    const TexturePtr& texture() const override { return texture_; }
    core::Vec2 layout(std::string_view text, std::vector<GlyphQuad>& quads) override;

private:
    TexturePtr texture_;
    std::vector<char> scratch_;
};

} // namespace render
