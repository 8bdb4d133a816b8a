// Each graphics setting of the settings screen, drawn before and after: anti-aliasing, texture quality, resolution,
// effects and decals change the picture; the frame cap changes the rate that the window waits for.
#include "platform/render/Shapes.h"
#include "settings/EffectsAndDecalsChecker.h"
#include "settings/GetSetGlobalVars.h"
#include "settings/SettingsMenuController.h"
#include "state/GlobalVars.h"
#include "support/DrawingTest.h"

namespace {

using render::Pixel;
using settings::SettingsMenuController;

// Draws small scenes and compares pictures pixel by pixel. The settings live in global state, so
// they are reset before and after each test and none carries over into the next.
class GraphicsSettings : public support::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        state::GlobalVars.reset();
    }
    void TearDown() override {
        state::GlobalVars.reset();
        DrawingTest::TearDown();
    }

    // Puts up a thin box, 2 by 2, as a flat panel. It changes the material it is handed, so a
    // material shared between panels would become unlit for all of them.
    static void panel(scene::World& world, std::string_view name, core::Vec3 at, core::Vec3 euler,
                      render::MaterialPtr material, std::string_view tag = {}) {
        scene::Object& object = world.create(name);
        if (!tag.empty()) object.setTag(tag);
        object.setPosition(at);
        object.setEulerAngles(euler);
        auto& renderer = object.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box({2, 2, 0.01f})));
        // Unlit, so the panel shows its plain colour and the tests can expect exact pixels such as
        // 255, 0, 0. Must come before the material is moved away below.
        material->shading = render::Shading::Unlit;
        renderer.setSharedMaterial(std::move(material));
    }

    // A tilted white panel, whose edges anti-aliasing softens, and a fine checker, which lower quality blurs.
    void scene(scene::World& world) {
        addCamera();
        panel(world, "Tilted", {-0.9f, 0, 3}, {0, 0, 30}, std::make_shared<render::Material>());
        // Black and white alternate at every texel, the finest pattern the texture can hold, so
        // any coarser version of it shows at once.
        auto checker = std::make_shared<render::Texture>(
            core::IVec2{64, 64},
            [](render::Image& image) {
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x)
                        image.at(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
            },
            render::Sampling{.hasMipLevels = true});
        panel(world, "Checker", {1.2f, 0, 1.5f}, {}, std::make_shared<render::Material>(checker));
    }

    // Counts the pixels that are apart by more than a small tolerance. Walks the first picture's
    // pixels, so the second must have at least as many.
    static long differing(const render::Image& a, const render::Image& b) {
        long count = 0;
        for (std::size_t i = 0; i < a.pixels().size(); ++i)
            if (!support::isNear(a.pixels()[i], b.pixels()[i], 8)) ++count;
        return count;
    }
};

TEST_F(GraphicsSettings, EverySettingChangesThePictureOrTheFrameRate) {
    scene(world);
    // The picture that all later ones are held against. Each setting is put back before the next
    // is tried, so a difference belongs to one setting alone; the zero after Off and Ultra also
    // means that the defaults look like those two.
    const render::Image plain = draw();

    SettingsMenuController::chooseAntiAliasing(graphics, 3); // X4
    // A renderer that offers fewer than two samples cannot soften edges, so the check is left out
    // there.
    if (renderer->mostSamples() >= 2) {
        EXPECT_GT(differing(plain, draw()), 10) << "anti-aliasing softens the edges";
    }
    SettingsMenuController::chooseAntiAliasing(graphics, 1); // Off
    EXPECT_EQ(differing(plain, draw()), 0);

    SettingsMenuController::chooseTextureQuality(graphics, 3); // Low
    EXPECT_GT(differing(plain, draw()), 50) << "low quality blurs the fine texture";
    SettingsMenuController::chooseTextureQuality(graphics, 0); // Ultra
    EXPECT_EQ(differing(plain, draw()), 0);

    // Half the width and half the height leave a quarter of the pixels to draw.
    graphics->setResolution(kSize / 2);
    EXPECT_GT(differing(plain, draw()), 50) << "a screen scale of 50% is stretched over the screen";
    graphics->setResolution({0, 0});

    auto& menu = world.create("Menu").add<SettingsMenuController>();
    menu.toggleTheCapFPS(true);
    EXPECT_EQ(graphics->targetFrameRate(), 30);
    menu.toggleTheCapFPS(false);
    EXPECT_EQ(graphics->targetFrameRate(), 60);
}

// The switch acts when a scene is loaded, not on the one in play, so the test loads the same scene
// three times and looks at one pixel on the red panel and one on the blue.
TEST_F(GraphicsSettings, EffectsAndDecalsGoWithTheNextScene) {
    // Runs on every load, so each scene starts with its own camera and both panels fresh, whatever
    // was hidden in the one before.
    const auto build = [this](scene::World& w) {
        addCamera();
        panel(w, "Smoke", {-0.8f, 0, 3}, {}, std::make_shared<render::Material>(nullptr, core::Color{1, 0, 0, 1}),
              settings::EffectsAndDecalsChecker::kEffectsTag);
        panel(w, "Stain", {0.8f, 0, 3}, {}, std::make_shared<render::Material>(nullptr, core::Color{0, 0, 1, 1}),
              settings::EffectsAndDecalsChecker::kDecalsTag);
    };
    world.registry().addScene("Yard", build);
    scene::Object& kept = world.create("EffectsChecker");
    // The checker has to outlast the loads, as it is the next scene that it works on.
    kept.keepAcrossScenes();
    kept.add<settings::EffectsAndDecalsChecker>();
    ASSERT_TRUE(world.loadScene("Yard"));
    runFrames(2);
    const render::Image both = draw();
    EXPECT_TRUE(support::isNear(both.at(16, 24), {255, 0, 0, 255}));

    // This object is not marked to be kept, so the reference must not be used after the next load.
    auto& menu = world.create("Menu").add<SettingsMenuController>();
    menu.toggleTheEffects(false);
    EXPECT_EQ(differing(both, draw()), 0) << "the scene in play keeps its effects";

    ASSERT_TRUE(world.loadScene("Yard"));
    runFrames(2);
    const render::Image without = draw();
    EXPECT_TRUE(support::isNear(without.at(16, 24), {0, 0, 0, 255})) << "the next scene has none";
    EXPECT_TRUE(support::isNear(without.at(48, 24), {0, 0, 255, 255})) << "decals stay on";

    // Set directly in the global state, since the menu belonged to the earlier scene.
    state::GlobalVars.isEffectsActivated = true;
    ASSERT_TRUE(world.loadScene("Yard"));
    runFrames(2);
    EXPECT_TRUE(support::isNear(draw().at(16, 24), {255, 0, 0, 255})) << "turned on again, as authored";
}

} // namespace
