/*
 * Draws a single flat panel in front of a camera and reads the resulting pixels back, to check how
 * graphics settings, stickers, mip levels and textures without kept pixels show on screen. Each
 * test adds the camera and the panel first, then calls draw() once per state and compares the
 * images. Settings changed through graphics stay in force for later draws in the same test, so the
 * order of the steps matters.
 */
#include "platform/render/Shapes.h"
#include "support/DrawingTest.h"

namespace {

using render::Pixel;

class SettingsAndMaterialsTest : public support::DrawingTest {
protected:
    // The material passed in is itself switched to unlit, so a caller that still holds it sees the
    // change. Unlit shading lets the expected colours be compared without any light in the world.
    render::MeshRenderer& addPanel(core::Vec3 position, core::Vec3 euler, render::MaterialPtr material) {
        scene::Object& object = world.create("Panel");
        object.setPosition(position);
        object.setEulerAngles(euler);
        auto& renderer = object.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box({2, 2, 0.01f})));
        material->shading = render::Shading::Unlit;
        renderer.setSharedMaterial(std::move(material));
        return renderer;
    }

    // Pixels that are neither the white panel nor the black ground: the blended ones along its edges.
    static long blended(const render::Image& image) {
        // Red alone is enough to tell black from white, so the count means nothing for a coloured
        // panel.
        return std::ranges::count_if(image.pixels(), [](Pixel pixel) { return pixel.r > 24 && pixel.r < 231; });
    }
};

TEST_F(SettingsAndMaterialsTest, SamplesAndResolutionChangeWhileRunning) {
    addCamera();
    // The 30 degree turn makes the edges cross pixel rows and columns at a slant, where smoothing
    // leaves many in-between pixels.
    addPanel({0, 0, 3}, {0, 0, 30}, std::make_shared<render::Material>());
    const long sharp = blended(draw());
    EXPECT_EQ(graphics->stats.samples, 0);

    graphics->setAntiAliasing(8);
    const long smooth = blended(draw());
    EXPECT_EQ(graphics->stats.samples, std::min(8, renderer->mostSamples())) << "the device's limit holds";
    if (renderer->mostSamples() >= 2) {
        EXPECT_GT(smooth, sharp + 10) << "the edges are smoothed";
    }

    // Smoothing goes off first, so that the blended pixels counted next come from the stretching
    // alone.
    graphics->setAntiAliasing(0);
    graphics->setResolution({16, 12});
    EXPECT_GT(blended(draw()), sharp + 10) << "a picture of a quarter the size is stretched over the screen";
    // A zero size goes back to the full resolution, which must give the first count again exactly.
    graphics->setResolution({0, 0});
    EXPECT_EQ(blended(draw()), sharp);
}

TEST_F(SettingsAndMaterialsTest, StickerShowsWithinItsSquareOverTheMainTexture) {
    addCamera();
    auto material = std::make_shared<render::Material>(nullptr, core::Color{0, 0, 1, 1});
    auto& panel = addPanel({0, 0, 2.2f}, {}, material);
    auto red = std::make_shared<render::Texture>(render::Image{{4, 4}, {255, 0, 0, 255}});
    // The sticker fills the middle of the panel: its square is the panel's middle half.
    render::Material& own = panel.material();
    own.setTexture("_StickerTex_3", red);
    // Scale and offset map the panel's coordinates to the sticker's: 0.25 * 2 - 0.5 = 0 and 0.75 *
    // 2 - 0.5 = 1.
    own.setTextureScale("_StickerTex_3", {2, 2});
    own.setTextureOffset("_StickerTex_3", {-0.5f, -0.5f});
    const render::Image image = draw();
    EXPECT_TRUE(support::isNear(image.at(32, 24), {255, 0, 0, 255}));
    EXPECT_TRUE(support::isNear(image.at(32, 5), {0, 0, 255, 255})) << "outside its square the skin shows";
    EXPECT_FALSE(material->hasStickers()) << "the shared material is untouched";
}

TEST_F(SettingsAndMaterialsTest, DroppedMipLevelsBlurFineTextures) {
    addCamera();
    auto checker = std::make_shared<render::Texture>(
        core::IVec2{64, 64},
        [](render::Image& image) {
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x)
                    image.at(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
            }
        },
        render::Sampling{.hasMipLevels = true});
    auto material = std::make_shared<render::Material>(checker);
    addPanel({0, 0, 1}, {}, material);
    const auto contrast = [](const render::Image& image) { return std::abs(image.at(32, 24).r - image.at(33, 24).r); };
    EXPECT_GT(contrast(draw()), 60) << "at full size neighbouring pixels differ";
    // Three halvings take 64 texels to 8, so each remaining texel averages an 8 by 8 block of 32
    // black and 32 white ones, about 128.
    graphics->setDroppedMipLevels(3);
    const render::Image blurred = draw();
    EXPECT_LT(contrast(blurred), 30) << "an eighth of the size is an even grey";
    EXPECT_NEAR(blurred.at(32, 24).r, 128, 24) << "the mean of the black and the white";

    // The smaller levels follow an edit of the picture.
    render::Image& rows = checker->editRows(0, 64);
    std::ranges::fill(rows.pixels(), Pixel{255, 0, 0, 255});
    // Three levels are still dropped, so red appears here only if the smaller levels were made
    // again from the edited rows.
    EXPECT_TRUE(support::isNear(draw().at(32, 24), {255, 0, 0, 255}));
}

// A texture that drops its pixels once they are on the device still draws, and paints them again when asked.
TEST_F(SettingsAndMaterialsTest, ATextureThatKeepsNoPixelsDrawsAndPaintsThemAgainWhenAsked) {
    addCamera();
    // Declared before the texture because its painter holds a reference to this counter and runs
    // again later.
    int paintings = 0;
    auto green = std::make_shared<render::Texture>(
        core::IVec2{8, 8},
        [&paintings](render::Image& image) {
            ++paintings;
            std::ranges::fill(image.pixels(), Pixel{0, 255, 0, 255});
        },
        render::Sampling{.keepsPixels = false});
    addPanel({0, 0, 2.2f}, {}, std::make_shared<render::Material>(green));
    EXPECT_TRUE(support::isNear(draw().at(32, 24), {0, 255, 0, 255}));
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(support::isNear(draw().at(32, 24), {0, 255, 0, 255})) << "drawn again from the device";
    EXPECT_EQ(paintings, 1);
    // Asking for the image needs the pixels that were dropped, so the painter runs a second time.
    EXPECT_EQ(green->image().at(3, 3), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(paintings, 2);
}

} // namespace
