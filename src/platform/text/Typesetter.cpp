/*
 * Takes text to placed glyph rectangles in stages. `shape` resolves markup, picks a face for each
 * character and lets HarfBuzz produce glyphs measured as fractions of the size, so one shaped text
 * serves any size. `arrange` breaks those glyphs into lines for a given size and width; `measure`
 * returns just the extent, while `place` may try several sizes before it aligns the lines and
 * fetches the glyphs from the atlas. A placed block is tied to the atlas generation it was made
 * with.
 */
#include "platform/text/Typesetter.h"

#include "platform/core/Strings.h"

#include <hb.h>
#include <linebreak.h>

#include <cmath>
#include <mutex>

namespace text {
namespace {

// Steps of the search for the largest size that fits.
constexpr int kBestFitSteps = 8;

// Characters that join their neighbours and so take the neighbour's face instead of searching their own.
bool joinsNeighbours(char32_t character) {
    // The zero-width joiner and non-joiner are format characters, not marks, so the category test
    // below would miss them.
    if (character == 0x200C || character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F)) return true;
    const hb_unicode_general_category_t category =
        hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool isSpace(char32_t character) { return character == ' ' || character == '\t' || character == 0x3000; }

// One piece of text in one face and one style.
struct Item {
    std::size_t begin;
    std::size_t end;
    FontFace* face;
    // Points into the parsed runs, which must therefore outlive the items and stay unchanged until
    // shaping is done.
    const RunStyle* style;
};

} // namespace

Typesetter::Typesetter() : Typesetter(FontLibrary::systemFolders()) {}

Typesetter::Typesetter(const std::vector<std::filesystem::path>& fontFolders) : fonts_(fontFolders) {
    static std::once_flag breaksReady;
    // The line breaking tables are global, so they are set up once however many typesetters there
    // are, and from whichever thread comes first.
    std::call_once(breaksReady, init_linebreak);
}

ShapedText Typesetter::shape(std::string_view text, const TextSettings& settings) {
    StyledText styled =
        settings.richText ? parseMarkup(text) : StyledText{std::string{text}, {{0, text.size(), RunStyle{}}}};

    ShapedText shaped;
    shaped.plain = std::move(styled.plain);
    const std::string& plain = shaped.plain;
    const std::vector<FontFace*>& ownChain = fonts_.chain(settings.family, settings.bold);
    // Line heights follow the family's own face alone; a fallback face that draws some of the
    // characters does not change them.
    if (!ownChain.empty()) shaped.metrics = ownChain.front()->metrics();

    // Items: the same face and style throughout.
    std::vector<Item> items;
    for (const StyledRun& run : styled.runs) {
        const bool bold = settings.bold || run.style.bold;
        const std::vector<FontFace*>& chain = fonts_.chain(settings.family, bold);
        FontFace* previous = nullptr;
        std::string_view rest{plain.data() + run.begin, run.end - run.begin};
        while (!rest.empty()) {
            const std::size_t at = static_cast<std::size_t>(rest.data() - plain.data());
            const char32_t character = core::takeCharacter(rest);
            FontFace* face = nullptr;
            // Keeping marks and spaces in the previous face lets HarfBuzz shape them together with
            // their base. Two Thai words with a space between them stay one item instead of
            // becoming three.
            if (previous && (joinsNeighbours(character) || isSpace(character) || character == '\n'))
                face = previous;
            else
                face = fonts_.faceFor(settings.family, bold, character);
            // With no face for the character, one that lacks it is used anyway, so that its
            // missing-glyph shape takes up the place; the flag tells the caller.
            if (!face) {
                if (!isSpace(character) && character != '\n') shaped.hasMissingGlyphs = true;
                face = previous ? previous : (chain.empty() ? nullptr : chain.front());
            }
            // Only an empty chain leads here; the character then gets no glyph at all.
            if (!face) continue;
            previous = face;
            const std::size_t end = static_cast<std::size_t>(rest.data() - plain.data());
            if (!items.empty() && items.back().face == face && items.back().style == &run.style &&
                items.back().end == at) {
                items.back().end = end;
            } else {
                items.push_back({at, end, face, &run.style});
            }
        }
    }

    hb_buffer_t* buffer = hb_buffer_create();
    for (const Item& item : items) {
        hb_buffer_clear_contents(buffer);
        // The whole text is passed along with the item's range, so HarfBuzz sees the context
        // around it and the clusters come out as byte offsets into `plain`, not into the item.
        hb_buffer_add_utf8(buffer, plain.data(), static_cast<int>(plain.size()), static_cast<unsigned>(item.begin),
                           static_cast<int>(item.end - item.begin));
        // Clearing the buffer also drops its direction and script, so they are worked out anew for
        // each item.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(item.face->shapingFont(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // An advance of 600 units in a face of 1000 per em becomes 0.6, which is 12 at size 20.
        const float perUnit = 1.0f / item.face->unitsPerEm();
        const bool backwards = HB_DIRECTION_IS_BACKWARD(hb_buffer_get_direction(buffer));
        for (unsigned n = 0; n < count; ++n) {
            // HarfBuzz returns right-to-left glyphs in visual order. Walking them from the end
            // makes the clusters rise with the index, which the break look-up in `arrange` counts
            // on.
            const unsigned i = backwards ? count - 1 - n : n;
            const char byte = plain[infos[i].cluster];
            shaped.glyphs.push_back({.face = item.face,
                                     .id = infos[i].codepoint,
                                     .cluster = infos[i].cluster,
                                     .advance = static_cast<float>(positions[i].x_advance) * perUnit,
                                     .offset = core::Vec2{static_cast<float>(positions[i].x_offset),
                                                          static_cast<float>(positions[i].y_offset)} *
                                               perUnit,
                                     .size = item.style->size,
                                     .color = item.style->color,
                                     .isSpace = byte == ' ' || byte == '\t',
                                     .isNewline = byte == '\n'});
            // Glyph 0 is the font's missing glyph. A newline is exempt because it is never drawn.
            if (infos[i].codepoint == 0 && byte != '\n') shaped.hasMissingGlyphs = true;
        }
    }
    hb_buffer_destroy(buffer);

    // One entry per byte. The verdict on a break after a character stands at that character's last
    // byte, so `arrange` looks at the byte just before a cluster: in "ab cd" the glyph of "c" has
    // cluster 3 and entry 2 allows the break.
    shaped.breaks.resize(plain.size());
    if (!plain.empty()) {
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(plain.data()), plain.size(), "", shaped.breaks.data());
    }
    return shaped;
}

float Typesetter::glyphSize(const ShapedText::Glyph& glyph, const TextSettings& settings, float size) const {
    // Tags shrink along with the text, so that a shrunk label keeps its proportions.
    return glyph.size ? *glyph.size * size / settings.size : size;
}

Typesetter::Arrangement Typesetter::arrange(const ShapedText& shaped, const TextSettings& settings, float size,
                                            float width) const {
    Arrangement arrangement;
    const auto& glyphs = shaped.glyphs;
    // A width of zero or less means no wrapping; only newlines then end a line.
    const bool wraps = settings.wrap && width > 0;
    const float lineFactor = (shaped.metrics.ascender + shaped.metrics.descender) * settings.lineSpacing;

    // A break is allowed before glyph i when it starts a new cluster right after a break opportunity.
    const auto breaksBefore = [&](std::size_t i) {
        if (i == 0 || i >= glyphs.size() || glyphs[i].cluster == glyphs[i - 1].cluster) return false;
        return shaped.breaks[glyphs[i].cluster - 1] == LINEBREAK_ALLOWBREAK;
    };

    const auto finish = [&](std::size_t begin, std::size_t end, std::size_t next) {
        // Starting from the text's own size gives an empty line its full height. Larger tags raise
        // the line, while smaller ones do not lower it.
        Line line{begin, end, 0, size * shaped.metrics.ascender, size * lineFactor};
        std::size_t visibleEnd = end;
        // Trailing spaces do not count towards the width, or centred and right-aligned lines would
        // sit too far left.
        while (visibleEnd > begin && glyphs[visibleEnd - 1].isSpace)
            --visibleEnd;
        for (std::size_t i = begin; i < end; ++i) {
            const float glyphSize = this->glyphSize(glyphs[i], settings, size);
            if (i < visibleEnd) line.width += glyphs[i].advance * glyphSize;
            line.ascent = std::max(line.ascent, glyphSize * shaped.metrics.ascender);
            line.height = std::max(line.height, glyphSize * lineFactor);
        }
        arrangement.lines.push_back(line);
        arrangement.extent.x = std::max(arrangement.extent.x, line.width);
        arrangement.extent.y += line.height;
        return next;
    };

    std::size_t begin = 0;
    std::size_t lastBreak = 0; // A glyph before which this line may end; 0 for none.
    float penX = 0;
    float widthAtBreak = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& glyph = glyphs[i];
        if (glyph.isNewline) {
            begin = finish(begin, i, i + 1);
            lastBreak = 0;
            penX = 0;
            continue;
        }
        if (i > begin && breaksBefore(i)) {
            lastBreak = i;
            widthAtBreak = penX;
        }
        const float advance = glyph.advance * glyphSize(glyph, settings, size);
        // Spaces may hang over the edge and never cause a wrap. Asking for `i > begin` puts at
        // least one glyph on each wrapped line, even where the width is smaller than a single
        // glyph.
        if (wraps && !glyph.isSpace && penX + advance > width && i > begin) {
            if (lastBreak > begin) {
                begin = finish(begin, lastBreak, lastBreak);
                // The glyphs from the break up to this one move to the new line, and the pen keeps
                // their width. With glyphs one wide and a width of 10, a word of four, a space and
                // a word of seven overflow at glyph 10: the line ends at 5 and the pen goes from
                // 10 to 5.
                penX -= widthAtBreak;
            } else {
                // A word longer than the line is cut where it overflows.
                arrangement.brokeWord = true;
                begin = finish(begin, i, i);
                penX = 0;
            }
            lastBreak = 0;
        }
        penX += advance;
    }
    // Empty text still makes one line, and a newline at the very end is followed by an empty one.
    if (begin < glyphs.size() || arrangement.lines.empty() || (!glyphs.empty() && glyphs.back().isNewline)) {
        finish(begin, glyphs.size(), glyphs.size());
    }
    return arrangement;
}

core::Vec2 Typesetter::measure(const ShapedText& shaped, const TextSettings& settings, float width) {
    return arrange(shaped, settings, settings.size, width).extent;
}

TextBlock Typesetter::place(const ShapedText& shaped, const TextSettings& settings, core::Vec2 box, float pixelScale) {
    // While wrapping, the width is not compared, since the breaking already keeps to it; a cut
    // word is what shows that the size is too large.
    const auto fitsBox = [&](const Arrangement& arrangement) {
        constexpr float kSlack = 0.01f;
        return !arrangement.brokeWord && arrangement.extent.y <= box.y + kSlack &&
               (settings.wrap || arrangement.extent.x <= box.x + kSlack);
    };

    float size = settings.size;
    Arrangement arrangement = arrange(shaped, settings, size, box.x);
    if (settings.bestFit && !fitsBox(arrangement) && settings.minSize < settings.size) {
        // Halves the range between the two sizes. `low` moves up only to sizes that fit, so from
        // 10 to 20 eight steps end within 0.04 of the limit. If none fits it stays at the smallest
        // size, and `fits` below comes out false.
        float low = settings.minSize;
        float high = settings.size;
        for (int step = 0; step < kBestFitSteps; ++step) {
            const float middle = (low + high) / 2;
            (fitsBox(arrange(shaped, settings, middle, box.x)) ? low : high) = middle;
        }
        size = low;
        // The last size tried may have been one that did not fit, so the lines are made again for
        // the chosen one.
        arrangement = arrange(shaped, settings, size, box.x);
    }

    TextBlock block;
    block.size = size;
    block.extent = arrangement.extent;
    block.lineCount = static_cast<int>(arrangement.lines.size());
    block.fits = fitsBox(arrangement);
    block.atlasGeneration = atlas_.generation();

    // Rounds to whole device pixels: at a scale of 2, 10.3 becomes 20.6, then 21, then 10.5.
    const auto snap = [pixelScale](float value) { return std::round(value * pixelScale) / pixelScale; };
    float top = box.y;
    // Heights count up from the bottom of the box. A text 40 high in a box of 100 starts at 70,
    // with 30 free above and below; one taller than the box sticks out equally at both ends.
    if (settings.vertical == VerticalAlign::Middle) top = (box.y + arrangement.extent.y) / 2;
    if (settings.vertical == VerticalAlign::Bottom) top = arrangement.extent.y;

    for (const Line& line : arrangement.lines) {
        // Only the baseline is rounded, not `top`, so rounding errors do not add up from line to
        // line.
        const float baseline = snap(top - line.ascent);
        top -= line.height;
        float penX = 0;
        if (settings.horizontal == HorizontalAlign::Center) penX = (box.x - line.width) / 2;
        if (settings.horizontal == HorizontalAlign::Right) penX = box.x - line.width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const ShapedText::Glyph& glyph = shaped.glyphs[i];
            const float glyphSize = this->glyphSize(glyph, settings, size);
            // Glyphs are rendered at their size in device pixels, and never below one, so a texel
            // covers one pixel on screen.
            const int pixels = std::max(1, static_cast<int>(std::lround(glyphSize * pixelScale)));
            if (!glyph.isSpace) {
                // A full atlas gives null for a new glyph. It is left out of the block, but the
                // pen still moves on, so the other glyphs keep their places.
                if (const GlyphAtlas::Glyph* drawn = atlas_.glyph(*glyph.face, glyph.id, pixels);
                    drawn && !drawn->uv.isEmpty()) {
                    const core::Vec2 origin{snap(penX + glyph.offset.x * glyphSize) + drawn->bearing.x / pixelScale,
                                            baseline + glyph.offset.y * glyphSize + drawn->bearing.y / pixelScale};
                    const core::Vec2 extent = core::Vec2{drawn->size} / pixelScale;
                    // The origin is the glyph's top left corner, so the rectangle reaches down
                    // from it. The last value records whether the colour came from a tag.
                    block.glyphs.push_back({{{origin.x, origin.y - extent.y}, {origin.x + extent.x, origin.y}},
                                            drawn->uv,
                                            glyph.color.value_or(settings.color),
                                            glyph.color.has_value()});
                }
            }
            penX += glyph.advance * glyphSize;
        }
    }
    return block;
}

} // namespace text
