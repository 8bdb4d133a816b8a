#include "platform/level/ProbeLight.h"
#include "platform/render/Graphics.h"
#include "support/WorldTest.h"

namespace level {
namespace {

class ProbeLightTest : public support::WorldTest {
protected:
    ProbeLightTest() { world.addSystem<render::Graphics>(); }
};

// While the map stands the renderer reads its probes; when it goes, the open sky comes back.
TEST_F(ProbeLightTest, TheRendererReadsTheMapsProbesOnlyWhileTheMapStands) {
    auto& graphics = world.system<render::Graphics>();
    scene::Object& map = world.create("Map");
    map.addConfigured<ProbeLight>([](ProbeLight& light) {
        light.probes.origin = {0, 0, 0};
        light.probes.counts = {1, 1, 1};
        light.probes.values = {{0.2f, 0.3f, 0.4f, 0}};
    });
    EXPECT_NEAR(graphics.lightAt({5, 1, 5}).g, 0.3f, 1e-4f);
    map.setActive(false);
    EXPECT_EQ(graphics.lightAt({5, 1, 5}), core::Vec4{1});
    map.setActive(true);
    EXPECT_EQ(graphics.lightAt({5, 1, 5}).a, 0);
    map.destroyNow();
    EXPECT_EQ(graphics.lightAt({5, 1, 5}), core::Vec4{1});
}

} // namespace
} // namespace level
