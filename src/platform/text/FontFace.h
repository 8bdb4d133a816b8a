#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

// One opened typeface, with what shaping and drawing need from it. FontLibrary creates them; the library types stay
// behind these declarations.
namespace text {

using GlyphId = std::uint32_t;

// As fractions of the size.
struct FontMetrics {
    float ascender = 0.8f;  // Above the baseline.
    float descender = 0.2f; // Below it, positive.
};

// A glyph drawn as coverage at one pixel size. The bearing is the offset of its top left corner from the pen, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int bearingX = 0;
    int bearingY = 0;
    std::vector<std::uint8_t> coverage; // Rows from the top.
};

class FontFace {
public:
    FontFace(FT_LibraryRec_* library, const std::string& file, int index, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool isOpen() const { return face_ != nullptr; }
    const std::string& name() const { return name_; }
    bool hasCharacter(char32_t character) const;
    const FontMetrics& metrics() const { return metrics_; }
    float unitsPerEm() const { return unitsPerEm_; }

    // For the shaper: positions come out in font units.
    hb_font_t* shapingFont() const { return shapingFont_; }

    GlyphBitmap render(GlyphId glyph, int pixelSize);

private:
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shapingFont_ = nullptr;
    std::string name_;
    FontMetrics metrics_;
    float unitsPerEm_ = 1000;
    int currentPixelSize_ = 0;
};

} // namespace text
