#include "bake/BakeRun.h"
#include "bake/PictureBaker.h"
#include "platform/core/Assets.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/level/MapFile.h"
#include "platform/level/MapPicture.h"
#include "support/LogCapture.h"

#include <fstream>
#include <set>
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

    // Probes inside the block are left out, so that the light beside its walls is not pulled towards their dark.
    BakeSettings dense = kQuick;
    dense.probeSpacing = 2;
    const level::LightProbes probes = bakeLight(map, dense).probes;
    EXPECT_GT(std::ranges::count(probes.values, level::LightProbes::kInsideASolid), 0);
    EXPECT_GT(probes.sample({0, 0.5f, 2.3f}).r, 0.3f);
}

TEST(LightProbes, ABlendLeavesOutTheProbesInsideSolids) {
    level::LightProbes probes;
    probes.origin = {0, 0, 0};
    probes.spacing = 2;
    probes.counts = {2, 1, 1};
    const core::Vec4 lit{0.5f, 0.5f, 0.5f, 1};
    for (const auto& [left, right, expected] :
         {std::tuple{lit, core::Vec4{0, 0, 0, 0}, core::Vec4{0.25f, 0.25f, 0.25f, 0.5f}},
          std::tuple{lit, level::LightProbes::kInsideASolid, lit},
          std::tuple{level::LightProbes::kInsideASolid, level::LightProbes::kInsideASolid, core::Vec4{1}}}) {
        probes.values = {left, right};
        const core::Vec4 middle = probes.sample({1, 0, 0});
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(middle[channel], expected[channel], 1e-3f);
    }
}

TEST(LightBaker, ARoomLitOnlyThroughItsDoorTakesItsLightFromTheLaterBounces) {
    const auto map = level::buildMap(core::Data::parse(
        R"({"name": "Room", "size": [24, 24], "lightmap": 256, "spawns": {"Team1": [[0, 0, 0]]},
            "light": {"sun": [0.3, 0.8, 0.5]},
            "pieces": [{"piece": "house", "at": [0, 0], "size": [10, 10], "floors": 1, "open": true,
                        "doors": [{"side": "front", "at": 0}]}]})",
        "maps/Room.json"));
    ASSERT_TRUE(map);
    BakeSettings oneBounce = kQuick;
    oneBounce.bounces = 1;
    oneBounce.probeSpacing = 2;
    BakeSettings threeBounces = oneBounce;
    threeBounces.bounces = 3;
    const core::Vec3 farCorner{-4, 1.5f, -4};
    const core::Vec4 once = bakeLight(*map, oneBounce).probes.sample(farCorner);
    const core::Vec4 thrice = bakeLight(*map, threeBounces).probes.sample(farCorner);
    // Both hold the same floor for the bounces beyond the last; the two further bounces add a good part on top.
    EXPECT_GT(thrice.r - once.r, 0.04f) << once.r << " " << thrice.r;
    EXPECT_LT(thrice.a, 0.1f);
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
    // The light does not depend on the threads, but on the rays.
    BakeSettings otherThreads = kQuick;
    otherThreads.threads = 1;
    EXPECT_EQ(bakeMaps(maps, folder.path(), otherThreads, output).upToDate, 1) << output.str();
    BakeSettings moreRays = kQuick;
    moreRays.skyRays = 6;
    EXPECT_EQ(bakeMaps(maps, folder.path(), moreRays, output).baked, 1) << output.str();
    EXPECT_EQ(level::bakedFingerprint(folder.path() / "TrainingMap.light"),
              level::loadMap("TrainingMap")->fingerprint());
    // The picture is drawn in the map's light from its viewpoint: mostly sky and sand, no flat fill.
    const std::filesystem::path picture = folder.path() / "TrainingMap.picture";
    EXPECT_EQ(level::mapPictureFingerprint(picture), pictureFingerprint(*level::loadMap("TrainingMap")));
    const std::string bytes = *core::readFile(picture);
    const std::set<char> shades(bytes.end() - 4000, bytes.end());
    EXPECT_GT(shades.size(), 10u);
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
