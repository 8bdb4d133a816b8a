#include "platform/render/GlyphSource.h"

#include <stb_easy_font.h>

#include <string>

namespace render {
namespace {

// The built-in font's line height in its own units, and its baseline below the top of a line.
constexpr float kBlockLineHeight = 12;
constexpr float kBlockBaseline = 7;

struct BlockVertex {
    float x, y, z;
    unsigned char color[4];
};

} // namespace

core::Vec2 BlockGlyphs::layout(std::string_view text, std::vector<GlyphQuad>& quads) {
    quads.clear();
    std::string copy{text};
    // The built-in font knows the printable ASCII characters alone, and reads past its tables for any other byte.
    for (char& c : copy) {
        if (c != '\n' && (c < ' ' || c > '~')) c = '?';
    }
    // The font writes four vertices of 16 bytes for each quad and silently stops when its buffer is full, which drops
    // or cuts the last glyphs; so the buffer grows until the quads written leave room to spare.
    constexpr std::size_t kQuadBytes = 4 * sizeof(BlockVertex);
    unsigned char white[4] = {255, 255, 255, 255};
    scratch_.resize(std::max<std::size_t>({scratch_.size(), copy.size() * 32 * kQuadBytes, 1024}));
    int count = 0;
    for (;;) {
        count = stb_easy_font_print(0, 0, copy.data(), white, scratch_.data(), static_cast<int>(scratch_.size()));
        if ((static_cast<std::size_t>(count) + 1) * kQuadBytes < scratch_.size()) break;
        scratch_.resize(scratch_.size() * 2);
    }
    const auto* vertices = reinterpret_cast<const BlockVertex*>(scratch_.data());
    for (int quad = 0; quad < count; ++quad) {
        const BlockVertex& first = vertices[quad * 4];
        const BlockVertex& third = vertices[quad * 4 + 2];
        const core::Vec2 a{first.x / kBlockLineHeight, (kBlockBaseline - first.y) / kBlockLineHeight};
        const core::Vec2 c{third.x / kBlockLineHeight, (kBlockBaseline - third.y) / kBlockLineHeight};
        quads.push_back({{glm::min(a, c), glm::max(a, c)}, {{0, 0}, {1, 1}}});
    }
    const float lines = 1 + static_cast<float>(std::ranges::count(copy, '\n'));
    return {static_cast<float>(stb_easy_font_width(copy.data())) / kBlockLineHeight, lines};
}

} // namespace render
