#include "bake/BakeRun.h"
#include "platform/core/Assets.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/level/MapFile.h"
#include "support/LogCapture.h"

#include <fstream>
#include <sstream>

namespace bake {
namespace {

// Few rays: the tests are about what is baked where, not about noise.
constexpr BakeSettings kQuick{.sunRays = 2, .skyRays = 4, .probeSpacing = 4, .threads = 3};

level::MapGeometry smallMap() {
    auto map = level::buildMap(core::Data::parse(
        R"({"name": "Small", "size": [20, 20], "lightmap": 128, "spawns": {"Team1": [[0, 0, 0]]},
            "light": {"sun": [0, 1, 0.2]},
            "pieces": [{"piece": "block", "at": [0, 0], "size": [4, 3, 4]}]})",
        "maps/Small.json"));
    return std::move(*map);
}

TEST(LightBaker, TheSameMapGivesTheSameLightWhateverTheThreads) {
    const level::MapGeometry map = smallMap();
    BakeSettings oneThread = kQuick;
    oneThread.threads = 1;
    const level::BakedLight first = bakeLight(map, kQuick);
    const level::BakedLight second = bakeLight(map, oneThread);
    EXPECT_EQ(first.fingerprint, map.fingerprint());
    EXPECT_TRUE(std::ranges::equal(first.lightmap.pixels(), second.lightmap.pixels()));
    EXPECT_EQ(first.probes.values, second.probes.values);
}

TEST(LightBaker, GroundInTheBlocksShadowIsDarkerThanOpenGround) {
    const level::MapGeometry map = smallMap();
    const level::BakedLight light = bakeLight(map, kQuick);
    // The probes show it without reading the light map's layout: under the sun a probe beside the block sees it,
    // one in the open does.
    const core::Vec4 beside = light.probes.sample({0, 0.5f, -2.6f});
    const core::Vec4 open = light.probes.sample({8, 0.5f, 8});
    EXPECT_LT(beside.a, 0.5f);
    EXPECT_GT(open.a, 0.9f);
    EXPECT_GT(open.r, beside.r);
}

TEST(BakeRun, OnlyAMapWhoseGeometryChangedIsBakedAgain) {
    support::LogCapture log;
    core::TemporaryFolder folder;
    const std::vector<std::string> maps{"TrainingMap"};
    // A file left from another version of the map.
    level::BakedLight stale;
    stale.fingerprint = 1;
    stale.lightmap = render::Image{{4, 4}};
    std::string why;
    ASSERT_TRUE(level::saveBakedLight(stale, folder.path() / "TrainingMap.light", why)) << why;

    std::ostringstream output;
    const BakeOutcome first = bakeMaps(maps, folder.path(), kQuick, output);
    EXPECT_EQ(first.baked, 1) << output.str();
    const BakeOutcome second = bakeMaps(maps, folder.path(), kQuick, output);
    EXPECT_EQ(second.baked, 0);
    EXPECT_EQ(second.upToDate, 1) << output.str();
    EXPECT_EQ(level::bakedFingerprint(folder.path() / "TrainingMap.light"),
              level::loadMap("TrainingMap")->fingerprint());
}

TEST(BakedLight, AFileThatIsNotOneOrIsCutShortIsRefusedWithTheReason) {
    core::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Bad.light";
    level::BakedLight light;
    light.lightmap = render::Image{{8, 8}};
    std::string why;
    ASSERT_TRUE(level::saveBakedLight(light, file, why));
    const std::string whole = *core::readFile(file);
    for (const auto& [bytes, reason] : {std::pair{whole.substr(0, 30), "cut short"},
                                        std::pair{std::string{"not a light file at all"}, "not a baked light file"}}) {
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        EXPECT_FALSE(level::loadBakedLight(file, why).has_value());
        EXPECT_THAT(why, testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace bake
