/*
 * Walks the interface gallery as a player would and checks its look by rule: labels fit, touch
 * targets are large enough, type comes in the theme's sizes, and chosen pixels have the theme's
 * colours. Each screen is a short script that starts by loading its scene, so no screen depends on
 * the one before. The layout test launches the game again for each screen size, while the others
 * use the fixture's own size. Only the colour test draws, and it is skipped where no drawing
 * context can be made.
 */
#include "drive/gallery/GalleryScenes.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/kit/Theme.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"

#include <set>

namespace drive::gallery {
namespace {

using scenes::kit::Theme;

// The gallery's screens as a player reaches them: its four pages, a popup over one, and the full menu screen.
constexpr std::array<std::string_view, 6> kScreens{"scene Gallery",
                                                   "scene Gallery\ntap \"Icons\"",
                                                   "scene Gallery\ntap \"Cards\"",
                                                   "scene Gallery\ntap \"Popups\"\ntap \"Question\"",
                                                   "scene Gallery\ntap \"English\"",
                                                   "scene GalleryMenu"};

// The shapes are 4:3, 16:9 and 21:9, so both a squarish and a very wide layout are tried.
constexpr std::array<core::IVec2, 3> kSizes{{{1024, 768}, {1280, 720}, {2520, 1080}}};

class Gallery : public support::GameTest {
protected:
    // The running game is ended before the size is changed, and the call to driver() starts a new
    // one that picks the size up. Pointers into the old world must not be kept across this call.
    void launchAt(core::IVec2 size) {
        quit();
        environment.screenSize = size;
        driver();
    }

    std::vector<ui::Text*> visibleTexts() { return world().system<ui::UiSystem>().visibleTexts(); }

    std::vector<ui::Selectable*> activeControls() {
        std::vector<ui::Selectable*> controls;
        for (const scene::Object* root : world().roots()) {
            // A root that is switched off is skipped with everything under it, since a player
            // cannot touch its controls.
            if (!root->isActive()) continue;
            for (ui::Selectable* control : root->getAllInChildren<ui::Selectable>())
                controls.push_back(control);
        }
        return controls;
    }
};

TEST_F(Gallery, NoLabelOverflowsAndEveryTouchTargetIsLargeEnoughOnEveryScreen) {
    for (const core::IVec2& size : kSizes) {
        launchAt(size);
        for (const std::string_view screen : kScreens) {
            ASSERT_TRUE(play(screen));
            // The frames let the new screen lay itself out before anything is measured.
            ASSERT_TRUE(play("frames 2"));
            const std::string where = fmt::format("{}x{} after \"{}\"", size.x, size.y, screen);
            int texts = 0;
            for (const ui::Text* text : visibleTexts()) {
                ++texts;
                EXPECT_TRUE(text->fits())
                    << where << ": \"" << text->plainText() << "\" overflows at " << text->shownSize();
            }
            // Guards against a screen that came up empty, on which the loop above would pass
            // without checking anything.
            EXPECT_GT(texts, 5) << where;
            // Both sides are measured against the screen's height, so a wide screen does not ask
            // for wider buttons. At 720 the least is 50.4 pixels, at 1080 it is 75.6.
            const float least = 0.07f * static_cast<float>(size.y);
            for (const ui::Selectable* control : activeControls()) {
                const core::Rect bounds = control->object().get<ui::RectTransform>()->screenBounds();
                EXPECT_GE(bounds.size().y, least) << where << ": " << control->object().name() << " is too small";
                EXPECT_GE(bounds.size().x, least) << where << ": " << control->object().name() << " is too narrow";
            }
        }
    }
}

TEST_F(Gallery, TheThemeHasFourTypeSizesAndEveryLabelUsesOne) {
    // The set drops duplicates, so a size of four also proves that no two type sizes are equal.
    // Labels are then matched exactly, with no tolerance, so a size that is merely close to a
    // theme size fails.
    const std::set<float> sizes(Theme::typeSizes.begin(), Theme::typeSizes.end());
    EXPECT_EQ(sizes.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(Theme::typeSizes));
    for (const std::string_view screen : kScreens) {
        ASSERT_TRUE(play(screen));
        ASSERT_TRUE(play("frames 1"));
        for (const ui::Text* text : visibleTexts())
            EXPECT_TRUE(sizes.contains(text->settings().size))
                << "\"" << text->plainText() << "\" is set in " << text->settings().size;
    }
}

TEST_F(Gallery, TheMenuScreenShowsTheThemeColoursWhereTheyBelong) {
    std::string why;
    const auto context = render::OffscreenContext::create({1280, 720}, why);
    if (!context) GTEST_SKIP() << "No drawing context: " << why;
    ASSERT_TRUE(play("scene GalleryMenu\nframes 2"));
    // Declared outside the block so that the captured pixels outlast the renderer, which is
    // destroyed at the block's end while its context still exists.
    render::Image picture;
    {
        render::FrameRenderer renderer;
        renderer.draw(world(), context->target());
        picture = renderer.capture(context->target());
    }
    // Places from the top left of the 1280 x 720 screen: the main action in the bottom right corner, the empty page
    // beside it, the side bar, the top bar and its rule.
    const auto at = [&](int x, int y) { return picture.at(x, y); };
    const auto pixel = [](core::Color color) { return render::Pixel::from(color); };
    // Colours are compared for nearness rather than equality, which leaves room for small
    // differences in drawing.
    EXPECT_TRUE(support::isNear(at(1200, 680), pixel(Theme::mainAction))) << "the main action";
    EXPECT_TRUE(support::isNear(at(700, 690), pixel(Theme::ground))) << "the ground beside it";
    EXPECT_TRUE(support::isNear(at(60, 690), pixel(Theme::panel))) << "the side bar";
    EXPECT_TRUE(support::isNear(at(640, 30), pixel(Theme::panel))) << "the top bar";
    // This point has to fall on the drawn part of the gear, so moving the button or changing its
    // icon means choosing a new one.
    EXPECT_TRUE(support::isNear(at(1243, 36), pixel(Theme::text))) << "the gear on the settings button";
}

} // namespace
} // namespace drive::gallery
