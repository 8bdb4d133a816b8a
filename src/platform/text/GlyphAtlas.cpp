/*
 * Packs glyph bitmaps into one square texture, left to right on shelves stacked from the top, and
 * remembers where each went. Once a glyph finds no room the atlas counts as full: known glyphs are
 * still handed out, but new ones are refused until `clear` empties it. Clearing also invalidates
 * the glyph pointers and coordinates given out before.
 */
#include "platform/text/GlyphAtlas.h"

namespace text {
namespace {

// Linear sampling reads one texel around each glyph, so glyphs keep that much apart.
constexpr int kPadding = 1;

// The white patch is large enough that sampling its centre never reaches a neighbour.
constexpr int kWhitePatch = 4;

} // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<render::Texture>(render::Image{{kFirstSize, kFirstSize}})) {
    clear();
}

void GlyphAtlas::clear() {
    // Only a clearing after a failed placement grows the texture. That makes a new texture object,
    // so one fetched earlier from `texture` is no longer the atlas.
    if (full_ && size_ < kLargestSize) {
        size_ = std::min(size_ * 2, kLargestSize);
        texture_ = std::make_shared<render::Texture>(render::Image{{size_, size_}});
    }
    render::Image& image = texture_->editRows(0, size_);
    // Empty texels are white rather than black, so that linear sampling at a glyph's edge changes
    // only the alpha.
    std::ranges::fill(image.pixels(), render::Pixel{255, 255, 255, 0});
    for (int y = 0; y < kWhitePatch; ++y) {
        for (int x = 0; x < kWhitePatch; ++x)
            image.at(x, y).a = 255;
    }
    whiteUv_ = core::Vec2{kWhitePatch / 2.0f} / static_cast<float>(size_);
    glyphs_.clear();
    shelfTop_ = 0;
    shelfHeight_ = kWhitePatch + kPadding;
    shelfX_ = kWhitePatch + kPadding;
    full_ = false;
    ++generation_;
}

std::optional<core::IVec2> GlyphAtlas::allocate(core::IVec2 size) {
    const core::IVec2 padded = size + kPadding;
    if (padded.x > size_) return std::nullopt;
    // A box of 20 by 30 takes 21 by 31 with its padding; at shelfX_ 1010 of 1024 it opens a new
    // shelf below the tallest box of the current one.
    if (shelfX_ + padded.x > size_) {
        shelfTop_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfTop_ + padded.y > size_) return std::nullopt;
    const core::IVec2 at{shelfX_, shelfTop_};
    shelfX_ += padded.x;
    shelfHeight_ = std::max(shelfHeight_, padded.y);
    return at;
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(FontFace& face, GlyphId id, int pixelSize) {
    const Key key{&face, id, pixelSize};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    if (full_) return nullptr;

    const GlyphBitmap bitmap = face.render(id, pixelSize);
    Glyph glyph{.size = {bitmap.width, bitmap.height}, .bearing = {bitmap.bearingX, bitmap.bearingY}};
    if (bitmap.width > 0 && bitmap.height > 0) {
        const std::optional<core::IVec2> at = allocate(glyph.size);
        if (!at) {
            full_ = true;
            return nullptr;
        }
        render::Image& image = texture_->editRows(at->y, at->y + bitmap.height);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x)
                image.at(at->x + x, at->y + y).a = bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x];
        }
        const core::Vec2 scale{1.0f / static_cast<float>(size_)};
        glyph.uv = {core::Vec2{*at} * scale, core::Vec2{*at + glyph.size} * scale};
    }
    // A glyph without pixels is remembered too, so a space is rendered only once per face and
    // size.
    return &glyphs_.emplace(key, glyph).first->second;
}

} // namespace text
