/*
 * Loads one font face through FreeType and gives it two uses: a HarfBuzz font for shaping in font
 * units, and glyph bitmaps with one coverage byte per pixel. Both share the same FreeType face,
 * whose pixel size changes as bitmaps are rendered. A face that failed to load reports no
 * characters and renders empty bitmaps.
 */
#include "platform/text/FontFace.h"

#include "platform/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

namespace text {

FontFace::FontFace(FT_LibraryRec_* library, const std::string& file, int index, std::string name)
    : name_(std::move(name)) {
    FT_Face face = nullptr;
    // An empty path gives a face without glyphs and logs nothing, unlike a file that fails to
    // open.
    if (file.empty()) return;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
        core::logError("The font {} cannot be read", file);
        return;
    }
    face_ = face;
    unitsPerEm_ = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
    metrics_.ascender = static_cast<float>(face->ascender) / unitsPerEm_;
    // FreeType counts depths below the baseline as negative, so the sign is turned: -500 in an em
    // of 2000 becomes 0.25.
    metrics_.descender = static_cast<float>(-face->descender) / unitsPerEm_;

    // The HarfBuzz font takes its own reference to the face, so the destructor must release both.
    hb_font_t* font = hb_ft_font_create_referenced(face);
    // Unhinted positions in font units, the same at every size: layout scales them itself.
    hb_ot_font_set_funcs(font);
    hb_font_set_scale(font, face->units_per_EM, face->units_per_EM);
    shapingFont_ = font;
}

FontFace::~FontFace() {
    if (shapingFont_) hb_font_destroy(shapingFont_);
    if (face_) FT_Done_Face(face_);
}

bool FontFace::hasCharacter(char32_t character) const {
    // Glyph index 0 means that the font has no glyph for the character.
    return face_ && FT_Get_Char_Index(face_, static_cast<FT_ULong>(character)) != 0;
}

GlyphBitmap FontFace::render(GlyphId glyph, int pixelSize) {
    GlyphBitmap bitmap;
    if (!face_) return bitmap;
    if (pixelSize != currentPixelSize_) {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
        currentPixelSize_ = pixelSize;
    }
    // Light hinting keeps the shapes that layout measured, and only steadies the vertical stems.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_COLOR) != 0) return bitmap;
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_LIGHT) != 0) return bitmap;

    const FT_Bitmap& source = face_->glyph->bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.bearingX = face_->glyph->bitmap_left;
    bitmap.bearingY = face_->glyph->bitmap_top;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are stepped by pitch, since they may be padded beyond the width.
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint8_t value = 0;
            if (source.pixel_mode == FT_PIXEL_MODE_GRAY)
                value = row[x];
            else if (source.pixel_mode == FT_PIXEL_MODE_MONO)
                value = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            else if (source.pixel_mode == FT_PIXEL_MODE_BGRA)
                value = row[x * 4 + 3];
            bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x] = value;
        }
    }
    return bitmap;
}

} // namespace text
