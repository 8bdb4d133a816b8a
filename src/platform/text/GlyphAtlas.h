#pragma once

#include "platform/render/Texture.h"
#include "platform/text/FontFace.h"

#include <map>
#include <tuple>

// One texture for every glyph and for flat shapes, so that a screen of text, panels and vector icons is one batch.
// Glyphs are drawn into it on first use and uploaded row by row; white coverage goes in alpha, so that a vertex colour
// tints it. It starts small, since its pixels are held both here and on the device, and a clearing after it filled
// up gives it twice the side, up to the largest, so that a screen whose glyphs outgrow it is not drawn anew each
// frame.
namespace text {

class GlyphAtlas {
public:
    static constexpr int kFirstSize = 1024;
    static constexpr int kLargestSize = 2048;

    // The side of its square texture, in pixels.
    int size() const { return size_; }

    struct Glyph {
        core::Rect uv;    // Empty for a glyph without pixels, such as a space.
        core::IVec2 size; // Pixels.
        core::IVec2 bearing;
    };

    GlyphAtlas();

    const render::TexturePtr& texture() const { return texture_; }

    // Texture coordinates of a patch of opaque white, for anything flat.
    core::Vec2 whiteUv() const { return whiteUv_; }

    // Draws the glyph the first time it is asked for. Null once the atlas is full, until it is cleared.
    const Glyph* glyph(FontFace& face, GlyphId id, int pixelSize);

    // A full atlas asks to be cleared between frames; every text is then placed again, in a larger atlas while it
    // can grow.
    bool isFull() const { return full_; }
    void clear();

    // Rises with each clearing, so that placed texts know their coordinates are stale.
    std::uint32_t generation() const { return generation_; }

private:
    using Key = std::tuple<const FontFace*, GlyphId, int>;

    // Where a box of that size fits, on shelves from the top.
    std::optional<core::IVec2> allocate(core::IVec2 size);

    int size_ = kFirstSize;
    render::TexturePtr texture_;
    core::Vec2 whiteUv_;
    std::map<Key, Glyph> glyphs_;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfX_ = 0;
    bool full_ = false;
    std::uint32_t generation_ = 0;
};

} // namespace text
