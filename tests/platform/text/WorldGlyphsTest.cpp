/*
 * Lays out strings as quads for text in the 3D world, checks how they stand on the baseline and
 * whether their atlas places hold ink, then draws a TextMesh and measures the picture. WorldGlyphs
 * works on a Typesetter given from outside and shows that typesetter's atlas as its texture. Both
 * tests use the same typesetter and clear its atlas, after which quads laid out earlier no longer
 * point at their glyphs; a changed generation() tells so.
 */
#include "platform/text/WorldGlyphs.h"
#include "platform/render/TextMesh.h"
#include "support/DrawingTest.h"

namespace text {
namespace {

using render::GlyphQuad;
using testing::FloatNear;

// Static, so that it outlives each WorldGlyphs built on it and a test can clear the very atlas
// they read.
Typesetter& sharedTypesetter() {
    static Typesetter typesetter;
    return typesetter;
}

// Whether the middle of the quad's place in the atlas holds ink.
bool hasInk(WorldGlyphs& glyphs, const GlyphQuad& quad) {
    const render::Image& atlas = glyphs.texture()->image();
    const core::Vec2 texel = quad.uv.centre() * core::Vec2{atlas.size()};
    // A centre at uv 1 would land one texel past the end, so it is held to size - 1. Only the row,
    // at.y, is used below.
    const core::IVec2 at = glm::clamp(core::IVec2{texel}, core::IVec2{0}, atlas.size() - 1);
    // Glyph centres may fall in a counter, as in "0"; some texel of the glyph's row has ink.
    const int left = core::truncateToInt(quad.uv.min.x * static_cast<float>(atlas.size().x));
    const int right = core::truncateToInt(quad.uv.max.x * static_cast<float>(atlas.size().x));
    for (int x = left; x < right; ++x) {
        // Only texels more than half opaque count, so a faint edge reaching in from a neighbour is
        // not taken for ink.
        if (atlas.at(x, at.y).a > 128) return true;
    }
    return false;
}

TEST(WorldGlyphs, NumbersStarsAndSymbolsAreSetOnTheBaselineInTheGameTypefaces) {
    WorldGlyphs glyphs{sharedTypesetter()};
    std::vector<GlyphQuad> quads;

    const core::Vec2 digits = glyphs.layout("1234567890", quads);
    ASSERT_EQ(quads.size(), 10u);
    float bottom = 1;
    float top = 0;
    for (const GlyphQuad& quad : quads) {
        EXPECT_TRUE(hasInk(glyphs, quad));
        bottom = std::min(bottom, quad.area.min.y);
        top = std::max(top, quad.area.max.y);
    }
    EXPECT_THAT(bottom, FloatNear(0, 0.05f)) << "digits stand on the baseline";
    EXPECT_THAT(top, FloatNear(0.71f, 0.05f)) << "as tall as a capital";
    // Condensed digits: narrower than they are tall, unlike the square cells of a block font.
    EXPECT_GT(digits.x / 10, 0.35f);
    EXPECT_LT(digits.x / 10, 0.6f);
    // Indices follow the string "1234567890": 0 is the "1" and 7 is the "8".
    const float one = quads[0].area.size().x;
    EXPECT_LT(one, quads[7].area.size().x) << "a proportional face, where 1 is narrower than 8";

    // layout() replaces what the vector holds instead of adding to it: ten quads become six.
    const core::Vec2 stars = glyphs.layout("******", quads);
    ASSERT_EQ(quads.size(), 6u);
    for (const GlyphQuad& quad : quads)
        EXPECT_GT(quad.area.min.y, 0.25f) << "stars stand high, where the face puts them";
    EXPECT_LT(stars.x, digits.x);

    // Five characters give four quads, since the space has none: the skull, "<", "b" and ">".
    glyphs.layout("☠ <b>", quads);
    ASSERT_EQ(quads.size(), 4u) << "the skull comes from a fallback face, and markup is shown as written";
    for (const GlyphQuad& quad : quads)
        EXPECT_TRUE(hasInk(glyphs, quad));

    const core::Vec2 twoLines = glyphs.layout("7\n7", quads);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_LT(quads[1].area.max.y, quads[0].area.min.y) << "the second line goes below";
    EXPECT_GT(twoLines.y, 1.5f * digits.y);

    const std::uint32_t before = glyphs.generation();
    sharedTypesetter().atlas().clear();
    EXPECT_NE(glyphs.generation(), before) << "laid-out quads know when their atlas places are gone";
}

class WorldText : public support::DrawingTest {};

TEST_F(WorldText, ATextMeshDrawsSmoothGlyphsCentredOnItsObject) {
    graphics->setGlyphSource(std::make_shared<WorldGlyphs>(sharedTypesetter()));
    addCamera();
    scene::Object& tracker = world.create("KillTracker");
    tracker.setPosition({0, 0, 2});
    auto& text = tracker.addConfigured<render::TextMesh>([](render::TextMesh& made) {
        made.lineHeight = 1;
        made.color = core::Color::fromHex(0x00FF00);
    });
    text.text = "88";
    render::Image image = draw();

    int lit = 0;
    int partly = 0;
    // The corners start at opposite ends so that the first lit pixel sets both. In a blank picture
    // they would still average to the middle, so it is the pixel counts that catch one.
    core::IVec2 low{kSize};
    core::IVec2 high{0};
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const int green = image.at(x, y).g;
            // The text is pure green, so one channel tells how far a pixel is covered: above 200
            // is full, between 40 and 200 is a smoothed edge.
            if (green > 200) ++lit;
            if (green > 40 && green < 200) ++partly;
            if (green > 40) low = glm::min(low, {x, y}), high = glm::max(high, {x, y});
        }
    }
    EXPECT_GT(lit, 60);
    EXPECT_GT(partly, 10) << "glyph edges are smooth, not the hard squares of the built-in font";
    // Centred on the middle of the picture, where the object is.
    EXPECT_NEAR((low.x + high.x) / 2.0f, kSize.x / 2.0f, 2);
    EXPECT_NEAR((low.y + high.y) / 2.0f, kSize.y / 2.0f, 2);

    // A cleared atlas is filled again on the next drawing, and the text still shows.
    sharedTypesetter().atlas().clear();
    // The string is the same as before, so the glyphs have to come back because the atlas was
    // cleared, not because the text differs.
    text.text = "88";
    image = draw();
    EXPECT_GT(std::ranges::count_if(image.pixels(), [](render::Pixel pixel) { return pixel.g > 200; }), 60);
}

} // namespace
} // namespace text
