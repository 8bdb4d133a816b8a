#pragma once

#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Markup.h"

#include <string>
#include <string_view>
#include <vector>

// Turns a text into glyphs placed in a box: markup, font fallback, shaping, line breaks, alignment and shrinking to
// fit. Sizes and positions are in the caller's units (a canvas's); `pixelScale` says how many screen pixels one unit
// covers, so that glyphs are drawn sharp at the size they are seen.
namespace text {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextSettings {
    Family family = Family::Body;
    float size = 24;
    bool bold = false;
    core::Color color = core::kWhite;
    bool richText = true;
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;

    // Shrinks the text, sizes of its tags included, until it fits the box, but not below `minSize`.
    bool bestFit = false;
    float minSize = 10;

    float lineSpacing = 1;
    bool operator==(const TextSettings&) const = default;
};

// The text after shaping: glyphs in reading order, in em units, ready to be placed at any size.
struct ShapedText {
    struct Glyph {
        FontFace* face;
        GlyphId id;
        std::uint32_t cluster; // Byte offset of its characters in `plain`.
        float advance;
        core::Vec2 offset;
        std::optional<float> size; // From tags; the text's own settings fill what they leave.
        std::optional<core::Color> color;
        bool isSpace;
        bool isNewline;
    };

    std::string plain;
    std::vector<Glyph> glyphs;
    std::vector<char> breaks; // After each byte of `plain`: the line-break rule that holds there.
    FontMetrics metrics;      // Of the family's own face, which sets the line height.
    bool hasMissingGlyphs = false;
};

struct PlacedGlyph {
    core::Rect area; // In the box, whose bottom left corner is the origin, y up.
    core::Rect uv;
    core::Color color;
    bool fromTag = false; // Its colour comes from a tag, not from the settings.
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    core::Vec2 extent; // Of the lines themselves.
    float size = 0;    // The size used, after any shrinking.
    int lineCount = 0;
    bool fits = true; // Within the box, with no word broken.
    std::uint32_t atlasGeneration = 0;
};

class Typesetter {
public:
    Typesetter();
    explicit Typesetter(const std::vector<std::filesystem::path>& fontFolders);

    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }

    ShapedText shape(std::string_view text, const TextSettings& settings);

    // Places the shaped text in a box; a box width of 0 or less never wraps.
    TextBlock place(const ShapedText& shaped, const TextSettings& settings, core::Vec2 box, float pixelScale);

    // The size the text takes when it is free to grow, wrapping at `width` if that is above 0.
    core::Vec2 measure(const ShapedText& shaped, const TextSettings& settings, float width);

private:
    struct Line {
        std::size_t begin;
        std::size_t end; // Glyphs begin..end, trailing spaces left out of `width`.
        float width;
        float ascent;
        float height;
    };

    struct Arrangement {
        std::vector<Line> lines;
        core::Vec2 extent;
        bool brokeWord = false;
    };

    Arrangement arrange(const ShapedText& shaped, const TextSettings& settings, float size, float width) const;
    float glyphSize(const ShapedText::Glyph& glyph, const TextSettings& settings, float size) const;

    FontLibrary fonts_;
    GlyphAtlas atlas_;
};

} // namespace text
