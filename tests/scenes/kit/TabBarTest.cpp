#include "scenes/kit/TabBar.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/ui/Text.h"
#include "rewards/FirstLaunch.h"
#include "support/GameTest.h"

#include <set>

namespace scenes::kit {
namespace {

class TabLabels : public support::GameTest {};

// On a 4:3 screen "Daily Missions" has to shrink in the side bar and "Common Cases" in the cases page's tabs; their
// neighbours follow them.
TEST_F(TabLabels, ShareTheSizeOfTheOneThatShrankMost) {
    std::string why;
    const auto context = render::OffscreenContext::create({2520, 1080}, why);
    if (!context) GTEST_SKIP() << "No drawing context: " << why;
    environment.screenSize = {1024, 768};
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    ASSERT_TRUE(play("tap CASES\nwait 1"));
    render::FrameRenderer renderer;
    const auto shownSizes = [&] {
        for (int frame = 0; frame < 2; ++frame) {
            renderer.draw(world(), context->target());
            ASSERT_TRUE(play("frames 1"));
        }
        renderer.draw(world(), context->target());
    };
    const auto sizesOfEachBar = [&] {
        std::vector<std::set<float>> bars;
        for (const TabBar* bar : world().findAll<TabBar>()) {
            std::set<float> sizes;
            for (const ui::Text* label : bar->object().getAllInChildren<ui::Text>())
                // A tab's name is its "Label"; the side bar's badges are not names.
                if (label->object().name() == "Label" && !label->text().empty()) sizes.insert(label->shownSize());
            bars.push_back(sizes);
        }
        return bars;
    };
    shownSizes();
    const std::vector<std::set<float>> narrow = sizesOfEachBar();
    ASSERT_GE(narrow.size(), 2u) << "the side bar and the cases page's tabs";
    for (const std::set<float>& sizes : narrow)
        EXPECT_EQ(sizes.size(), 1u) << "one bar's labels in " << sizes.size() << " sizes";
}

} // namespace
} // namespace scenes::kit
