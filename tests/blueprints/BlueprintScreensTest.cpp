// The blueprint screens as the player meets them: every card whole in view or the list marked as one that scrolls,
// and no part of a card or popup lying over another.
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "rewards/FirstLaunch.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

// The skins browser's weapons, reached from the home page.
const std::string kToBlueprints = std::string{rewards_tests::kFirstLaunchToTheMainMenu} +
                                  "wait 0.5\ntap BlueprintsButton\nuntil scene WeaponsMenu 3\nwait 1.5\n";

class BlueprintScreens : public support::GameTest {
protected:
    scene::Object& named(std::string_view name, scene::Object* within = nullptr) {
        scene::Object* found = within ? within->findDescendant(name) : world().findByName(name);
        if (!found) throw std::runtime_error{fmt::format("no {} on the screen", name)};
        return *found;
    }

    static core::Rect boundsOf(const scene::Object& object) { return object.get<ui::RectTransform>()->screenBounds(); }

    static bool overlap(const scene::Object& a, const scene::Object& b) {
        return !boundsOf(a).intersection(boundsOf(b)).isEmpty();
    }

    static bool within(const core::Rect& inner, const core::Rect& outer) {
        return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
               inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
    }

    // A label the player can read: shown, with room of its own, and its words fitting it.
    bool readable(const ui::Text& text) {
        const auto shown = world().system<ui::UiSystem>().visibleTexts();
        return std::ranges::find(shown, &text) != shown.end() && !boundsOf(text.object()).isEmpty() && text.fits();
    }
};

TEST_F(BlueprintScreens, TheCraftedPopupKeepsCardBarAndContinueApart) {
    ASSERT_TRUE(play(fmt::format(R"({}
tap Object_Glock
wait 0.5
tap Glock_Basic_2
wait 0.3
tap StartFinishButton
wait 1.5
focus lost
clock +3700
focus gained
wait 4
tap Claim
wait 4
expect text "Blueprint crafted"
expect texts fit
)",
                                 kToBlueprints)));
    scene::Object& card = named("CraftedCard");
    scene::Object& bar = named("CraftedProgress");
    scene::Object& count = named("Label", &bar);
    scene::Object& track = named("Track", &bar);
    scene::Object& group = named("Group", &card);
    scene::Object& next = named("CloseCrafted");
    EXPECT_FALSE(overlap(card, count)) << "the count lies over the card";
    EXPECT_FALSE(overlap(card, track)) << "the bar lies over the card";
    EXPECT_FALSE(overlap(group, track)) << "the skin's name lies over the bar";
    EXPECT_FALSE(overlap(next, card)) << "Continue lies over the card";
    EXPECT_FALSE(overlap(next, track)) << "Continue lies over the bar";
    EXPECT_TRUE(readable(*count.get<ui::Text>()));
    EXPECT_EQ(count.get<ui::Text>()->plainText(), "1/3");
}

// The seven offers at each shape of screen: every card whole above the screens' bar, each with its collected count
// readable beside its bar and clear of its price and badge.
class BlackMarketScreens : public BlueprintScreens, public testing::WithParamInterface<core::IVec2> {};

TEST_P(BlackMarketScreens, EveryOfferCardIsWholeWithItsCountReadable) {
    environment.screenSize = GetParam();
    ASSERT_TRUE(play(
        fmt::format("{}tap BlackMarketMenu\nuntil scene BlackMarketMenu 3\nwait 2\nexpect texts fit", kToBlueprints)));
    const core::Rect view = boundsOf(named("OfferGrid"));
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(fmt::format("card {}", i + 1));
        scene::Object& card = named(fmt::format("Offer_{}", i));
        EXPECT_TRUE(within(boundsOf(card), view)) << "the card is cut off";
        scene::Object& progress = named("Progress", &card);
        const ui::Text& count = *named("Label", &progress).get<ui::Text>();
        EXPECT_TRUE(readable(count)) << "the count reads \"" << count.plainText() << "\" out of view";
        EXPECT_TRUE(count.plainText().find('/') != std::string::npos) << count.plainText();
        EXPECT_FALSE(overlap(progress, named("Price", &card)));
        EXPECT_FALSE(overlap(progress, named("Face", &card)));
        if (scene::Object& badge = named("PackageInfo", &card); badge.isActive()) {
            EXPECT_FALSE(overlap(progress, badge));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BlackMarketScreens,
                         testing::Values(core::IVec2{1024, 768}, core::IVec2{1280, 720}, core::IVec2{1680, 720}));

// A weapon's skins run past the bottom of their column: the column shows that it scrolls, and a drag up brings its
// last row whole into view.
TEST_F(BlueprintScreens, TheSkinsGridThatRunsOnShowsItScrollsAndDragsItsLastRowIntoView) {
    ASSERT_TRUE(play(fmt::format("{}tap Object_Glock\nwait 0.5", kToBlueprints)));
    scene::Object& list = named("SkinsList");
    const core::Rect view = boundsOf(list);
    scene::Object& lastBlock = named("skinsTier_Epic_GridHolder");
    ASSERT_GT(lastBlock.childCount(), 0);
    const scene::Object& lastTile = *lastBlock.child(lastBlock.childCount() - 1);
    ASSERT_FALSE(within(boundsOf(lastTile), view)) << "this weapon's skins fit; the test needs more of them";
    const scene::Object* indicator = list.findDescendant("ScrollIndicator");
    EXPECT_TRUE(indicator && indicator->isActive()) << "nothing shows that the list goes on";

    // From the middle of the list, upwards, as a thumb pulls a list on.
    const core::Vec2 from = view.centre();
    const float top = static_cast<float>(environment.screenSize.y);
    ASSERT_TRUE(play(fmt::format("down 7 {0} {1}\nmove 7 {0} {2}\nmove 7 {0} {3}\nup 7\nwait 1", from.x, top - from.y,
                                 top - from.y - 150, top - from.y - 300)));
    EXPECT_TRUE(within(boundsOf(lastTile), view)) << "the last row is still cut off";
}

} // namespace
