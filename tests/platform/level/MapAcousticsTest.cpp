#include "platform/level/MapAcoustics.h"
#include "platform/audio/AudioSystem.h"
#include "platform/level/MapFile.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

namespace level {
namespace {

using audio::Ground;
using core::Vec3;

class MapAcousticsTest : public testing::Test {
protected:
    MapAcousticsTest() { world.addSystem<audio::AudioSystem>(audio::Output::Silent); }

    const MapAcoustics& of(const MapGeometry& map) {
        return world.create(map.name).addConfigured<MapAcoustics>(
            [&](MapAcoustics& acoustics) { acoustics.build(map); });
    }

    scene::World world;
};

// Over the open ground of each map, every two metres: the most of it sounds of what the map is made of, and the tops
// of the cover (crates, containers, planks) sound of theirs.
TEST_F(MapAcousticsTest, StepsSoundOfTheGroundTheyLandOn) {
    struct Case {
        std::string_view map;
        Ground open;
        Ground onSomeCover;
    };
    for (const Case& test :
         {Case{"District", Ground::Stone, Ground::Wood}, Case{"Morocco", Ground::Sand, Ground::Stone},
          Case{"SnowYard", Ground::Snow, Ground::Metal}, Case{"TrainingMap", Ground::Sand, Ground::Wood}}) {
        SCOPED_TRACE(test.map);
        auto map = loadMap(test.map);
        ASSERT_TRUE(map);
        const MapAcoustics& acoustics = of(*map);
        std::map<Ground, int> open;
        for (float x = -40; x <= 40; x += 2) {
            for (float z = -40; z <= 40; z += 2)
                ++open[acoustics.groundAt({x, 0, z})];
        }
        const auto most = std::ranges::max_element(open, {}, [](const auto& entry) { return entry.second; });
        EXPECT_EQ(most->first, test.open);
        int onCover = 0;
        for (const Solid& solid : map->solids) {
            const Vec3 top = solid.centre + Vec3{0, solid.size.y * 0.5f, 0};
            if (top.y > 0.5f && acoustics.groundAt(top) == test.onSomeCover) ++onCover;
        }
        EXPECT_GT(onCover, 0);
    }
}

} // namespace
} // namespace level
