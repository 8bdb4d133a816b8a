#include "platform/animation/AnimationSystem.h"
#include "platform/character/Spawn.h"
#include "platform/render/Renderer.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace character {
namespace {

// A soldier of each side standing before the camera, near and far.
class FarSoldier : public support::DrawingTest {
protected:
    FarSoldier() { viewSize = {640, 360}; }

    void SetUp() override {
        support::DrawingTest::SetUp();
        if (IsSkipped()) return;
        world.addSystem<animation::AnimationSystem>();
        addCamera().fieldOfView = 60;
    }

    // The soldier's feet stand on the camera's level less 1.5 m, `distance` ahead, facing it.
    render::SkinnedMeshRenderer& stand(std::string_view side, float distance) {
        std::optional<SpawnedSoldier> soldier = spawn(world, side, nullptr, {.hitZones = false});
        EXPECT_TRUE(soldier.has_value()) << side;
        soldier->root.setPosition({0, -1.5f, distance});
        soldier->root.setEulerAngles({0, 180, 0});
        world.runFrame(1.0f / 30);
        auto* renderer = soldier->body.get<render::SkinnedMeshRenderer>();
        EXPECT_NE(renderer, nullptr);
        return *renderer;
    }

    // The pixels that are not the black background.
    static long shown(const render::Image& image) {
        return std::ranges::count_if(image.pixels(),
                                     [](render::Pixel pixel) { return pixel.r + pixel.g + pixel.b > 30; });
    }
};

// Far off (here 47 pixels tall), a soldier is drawn from his lighter mesh, with a fifth fewer triangles at least, and
// looks as the full one would: they differ only in a pixel here and there along his outline. Near by, the full mesh
// is drawn.
TEST_F(FarSoldier, IsDrawnFromFewerTrianglesThatLookTheSame) {
    for (const std::string_view side : {"Team1", "Team2"}) {
        render::SkinnedMeshRenderer& soldier = stand(side, 4);
        ASSERT_TRUE(soldier.farMesh) << side;
        draw();
        const int near = graphics->stats.triangles;

        soldier.object().parent()->setPosition({0, -1.5f, 12});
        world.runFrame(1.0f / 30);
        const render::Image lighter = draw();
        const int far = graphics->stats.triangles;
        EXPECT_LT(far, near * 4 / 5) << side;

        const render::MeshPtr farMesh = std::exchange(soldier.farMesh, nullptr);
        const render::Image full = draw();
        EXPECT_EQ(graphics->stats.triangles, near) << side << ": the full mesh when there is no other";
        soldier.farMesh = farMesh;

        support::savePicture(fmt::format("far-soldier-{}-lighter", side), [&] { return lighter; });
        support::savePicture(fmt::format("far-soldier-{}-full", side), [&] { return full; });
        long differing = 0;
        for (std::size_t at = 0; at < full.pixels().size(); ++at) {
            const render::Pixel a = full.pixels()[at];
            const render::Pixel b = lighter.pixels()[at];
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
        }
        ASSERT_GT(shown(full), 300) << side << ": the soldier is in view";
        EXPECT_LT(differing, shown(full) / 8) << side << ": only a pixel here and there along the outline";
        soldier.object().parent()->destroyNow();
    }
}

} // namespace
} // namespace character
