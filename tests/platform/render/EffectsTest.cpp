/*
 * Draws decals, particles and text into a small picture and checks its pixels, follows the points
 * of a trail, and checks the built-in block font by its layout alone. The drawing tests put
 * objects before a camera and read single pixels or count bright ones. Where time passes, the
 * expected counts are bounds and not exact numbers.
 */
#include "platform/render/Decal.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "support/DrawingTest.h"

namespace {

using render::Pixel;

class EffectsTest : public support::DrawingTest {
protected:
    // One colour throughout, so it does not matter which part of the texture a pixel samples.
    static render::TexturePtr solid(Pixel pixel) {
        return std::make_shared<render::Texture>(render::Image{{4, 4}, pixel});
    }
};

TEST_F(EffectsTest, DecalFacesTheCameraWithItsPicture) {
    addCamera();
    scene::Object& stain = world.create("Stain");
    stain.setPosition({0, 0, 3});
    stain.setLocalScale({2, 2, 1});
    stain.addConfigured<render::Decal>([](render::Decal& decal) { decal.texture = solid({255, 0, 0, 255}); });
    const render::Image image = draw();
    EXPECT_TRUE(support::isNear(image.at(32, 24), {255, 0, 0, 255}));
    EXPECT_TRUE(support::isNear(image.at(1, 1), {0, 0, 0, 255}));
}

TEST_F(EffectsTest, ParticlesFlyFadeAndReportWhatTheyHit) {
    addCamera();
    graphics->setParticleCollider(
        [](core::Vec3 from, core::Vec3 to, scene::LayerMask) -> std::optional<render::ParticleHit> {
            if (to.z < 4) return std::nullopt; // A wall at z = 4.
            // The crossing is found by proportion: from z 3.9 to 4.1 gives t = 0.5 and a point at
            // z 4. Particles die at the wall, so `from` lies before it and the divisor is not
            // zero.
            const float t = (4 - from.z) / (to.z - from.z);
            return render::ParticleHit{from + (to - from) * t, {0, 0, -1}, nullptr};
        });
    scene::Object& emitter = world.create("Emitter");
    emitter.setPosition({0, 0, 3});
    auto& particles = emitter.addConfigured<render::ParticleSystem>([](render::ParticleSystem& system) {
        system.rate = 60;
        system.speed = 2;
        system.spread = 0;
        system.startSize = 0.6f;
        // Longer than the flight of 1 m at speed 2, which takes 0.5 s, so the wall ends the
        // particles and not their age.
        system.lifetime = 2;
        system.collides = true;
        system.diesOnCollision = true;
    });
    std::vector<render::ParticleCollision> hits;
    particles.collided.subscribe(&emitter, [&](const render::ParticleCollision& hit) { hits.push_back(hit); });

    runFrames(10);
    EXPECT_GT(particles.aliveCount(), 5);
    EXPECT_GT(draw().at(32, 24).r, 40) << "the particles near the emitter show";
    runFrames(50);
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits.front().point.z, 4, 1e-3f);
    // At 60 a second and 0.5 s of flight about 30 are in the air. If they outlived the wall, 2 s
    // of lifetime would allow 120.
    EXPECT_LT(particles.aliveCount(), 40) << "those that hit the wall are gone";
}

TEST_F(EffectsTest, TrailFollowsItsObjectAndForgetsOldPoints) {
    scene::Object& spark = world.create("Spark");
    auto& trail = spark.addConfigured<render::TrailRenderer>([](render::TrailRenderer& made) { made.seconds = 0.5f; });
    for (int frame = 0; frame < 30; ++frame) {
        spark.setPosition({frame * 0.1f, 0, 3});
        runFrames(1);
    }
    EXPECT_GE(trail.pointCount(), 20);
    // These frames have to outlast the half second that the trail remembers, with the object at
    // rest.
    for (int frame = 0; frame < 60; ++frame)
        runFrames(1);
    EXPECT_LE(trail.pointCount(), 1) << "a trail that stands still shrinks to its object";
}

TEST_F(EffectsTest, TextMeshDrawsItsGlyphs) {
    addCamera();
    scene::Object& sign = world.create("Sign");
    sign.setPosition({0, 0, 2});
    auto& text = sign.addConfigured<render::TextMesh>([](render::TextMesh& made) { made.lineHeight = 1; });
    const auto lit = [](const render::Image& image) {
        return std::ranges::count_if(image.pixels(), [](Pixel pixel) { return pixel.g > 128; });
    };
    // Empty text lights no pixel, which gives the base for the count below. The text then changes
    // in place, with no call to rebuild the mesh.
    EXPECT_EQ(lit(draw()), 0);
    text.text = "HI";
    EXPECT_GT(lit(draw()), 20);
}

// Letters the built-in font does not have (any beyond ASCII) stand as a question mark, and nothing is read beyond its
// tables; the sanitizers see to the second.
TEST(BlockGlyphs, ALetterItDoesNotHaveIsAQuestionMark) {
    render::BlockGlyphs glyphs;
    std::vector<render::GlyphQuad> foreign;
    std::vector<render::GlyphQuad> asked;
    // C3 89 are the two bytes of one UTF-8 letter and 01 is a control character. Each byte gets a
    // mark of its own, hence three.
    const core::Vec2 extent = glyphs.layout("CAF\xC3\x89\x01", foreign);
    EXPECT_EQ(extent, glyphs.layout("CAF???", asked));
    EXPECT_EQ(foreign.size(), asked.size());
}

// The built-in font draws every glyph of a text whole, the last one too, however busy its glyphs are.
TEST(BlockGlyphs, TheLastGlyphIsDrawnWhole) {
    render::BlockGlyphs glyphs;
    std::vector<render::GlyphQuad> quads;
    // The single letter is the case where the last glyph is also the first, so the shift worked
    // out below is 0.
    for (const std::string_view text :
         {"M3Super90", "Base", "8888888888888888", "B", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(text);
        const core::Vec2 extent = glyphs.layout(text, quads);
        std::vector<render::GlyphQuad> last;
        glyphs.layout(text.substr(text.size() - 1), last);
        const std::size_t whole = quads.size();
        // The sizes are unsigned, so without this check a short result would wrap round in the
        // subtractions below and index far out of range.
        ASSERT_GE(whole, last.size());
        float right = 0;
        for (const render::GlyphQuad& quad : quads)
            right = std::max(right, quad.area.max.x);
        EXPECT_GT(right, extent.x - 1.0f) << "the last glyph reaches the end of the text";
        // Its quads are those of the glyph alone, moved along.
        const float shift = quads[whole - last.size()].area.min.x - last.front().area.min.x;
        for (std::size_t index = 0; index < last.size(); ++index)
            EXPECT_NEAR(quads[whole - last.size() + index].area.max.x, last[index].area.max.x + shift, 1e-4f);
    }
}

} // namespace
