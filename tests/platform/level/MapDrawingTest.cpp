#include "platform/audio/AudioSystem.h"
#include "platform/level/MapFile.h"
#include "platform/level/MapScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace level {
namespace {

// Wide enough that a house down the street covers many cells of the occlusion picture.
constexpr core::IVec2 kViewSize{320, 180};
constexpr float kEyeHeight = 1.7f;
constexpr int kTurns = 8;

// A world that can build and draw a map: its colliders and its sounds need their systems.
class MapDrawing : public support::DrawingTest {
protected:
    MapDrawing() { viewSize = kViewSize; }

    void SetUp() override {
        DrawingTest::SetUp();
        if (!context) return;
        world.addSystem<physics::PhysicsWorld>(world);
        world.addSystem<audio::AudioSystem>(audio::Output::Silent);
    }
};

// Whatever the closed buildings hide, the picture is the same pixel for pixel as when everything is drawn, from
// every spawn place turning round; and they do hide something, or the test proves nothing.
using MapOccluders = MapDrawing;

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

// A parked car, van or truck seen from the pavement shows the dark glass of its cabin, not a painted box: the windows
// lie outside the cabin's sloping sides, where they are seen.
using Vehicles = MapDrawing;

TEST_F(Vehicles, ShowTheirWindowsFromTheSideAndTheFront) {
    for (const std::string_view kind : {"car", "van", "truck"}) {
        SCOPED_TRACE(kind);
        std::optional<MapGeometry> map = buildMap(core::Data::parse(
            fmt::format(R"({{"name": "Street", "size": [30, 30], "lightmap": 256, "spawns": {{"Team1": [[0, 0, 0]]}},
                             "pieces": [{{"piece": "vehicle", "at": [0, 0], "kind": "{}", "tint": "#FFFFFF"}}]}})",
                        kind),
            "maps/Street.json"));
        ASSERT_TRUE(map);
        const BuiltMap built = buildMapObjects(world, *map, std::nullopt);
        render::Camera& camera = addCamera();
        for (const auto& [at, turn] : {std::pair{core::Vec3{-6, 1.6f, 1}, 90.0f}, {core::Vec3{0, 1.8f, 8}, 180.0f}}) {
            camera.object().setPosition(at);
            camera.object().setEulerAngles({5, turn, 0});
            const render::Image picture = draw();
            support::savePicture(fmt::format("vehicle-{}-{}", kind, turn), [&] { return picture; });
            // The glass is a dark slate blue; tyres, grille and bumpers are near grey.
            const auto glass = std::ranges::count_if(picture.pixels(), [](render::Pixel pixel) {
                return pixel.r > 12 && pixel.b >= pixel.r + 18 && pixel.b < 140;
            });
            EXPECT_GT(glass, 60) << "seen from " << at.x << ", " << at.z;
        }
        built.root->destroyNow();
        camera.object().destroyNow();
        runFrames(1);
    }
}

} // namespace
} // namespace level
