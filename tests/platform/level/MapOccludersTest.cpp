#include "platform/audio/AudioSystem.h"
#include "platform/level/MapFile.h"
#include "platform/level/MapScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/DrawingTest.h"

namespace level {
namespace {

// Wide enough that a house down the street covers many cells of the occlusion picture.
constexpr core::IVec2 kViewSize{320, 180};
constexpr float kEyeHeight = 1.7f;
constexpr int kTurns = 8;

class MapOccluders : public support::DrawingTest {
protected:
    MapOccluders() { viewSize = kViewSize; }

    void SetUp() override {
        DrawingTest::SetUp();
        if (!context) return;
        world.addSystem<physics::PhysicsWorld>(world);
        world.addSystem<audio::AudioSystem>(audio::Output::Silent);
    }
};

// Whatever the closed buildings hide, the picture is the same pixel for pixel as when everything is drawn, from
// every spawn place turning round; and they do hide something, or the test proves nothing.
TEST_F(MapOccluders, LeaveOutOnlyWhatNoPixelShows) {
    for (const std::string_view name : {"District", "Morocco"}) {
        SCOPED_TRACE(name);
        std::optional<MapGeometry> map = loadMap(name);
        ASSERT_TRUE(map);
        std::vector<core::Vec3> eyes;
        for (const auto& side : map->spawns) {
            for (const SpawnPlace& spawn : side)
                eyes.push_back(spawn.position * 0.5f + core::Vec3{0, kEyeHeight, 0});
        }
        const BuiltMap built = buildMapObjects(world, *map, std::nullopt);
        ASSERT_FALSE(graphics->occluders().empty());
        render::Camera& camera = addCamera();
        camera.farClip = 600;
        int occluded = 0;
        for (const core::Vec3& eye : eyes) {
            for (int turn = 0; turn < kTurns; ++turn) {
                camera.object().setPosition(eye);
                camera.object().setEulerAngles({4, 360.0f * static_cast<float>(turn) / kTurns, 0});
                graphics->setOcclusionCulling(false);
                const render::Image everything = draw();
                graphics->setOcclusionCulling(true);
                const render::Image culled = draw();
                occluded += graphics->stats.occluded;
                ASSERT_TRUE(std::ranges::equal(culled.pixels(), everything.pixels(),
                                               [](auto a, auto b) { return a.r == b.r && a.g == b.g && a.b == b.b; }))
                    << "from " << eye.x << ", " << eye.z << " turned " << turn;
            }
        }
        EXPECT_GT(occluded, 0);
        built.root->destroyNow();
        camera.object().destroyNow();
    }
}

} // namespace
} // namespace level
