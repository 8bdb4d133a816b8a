// The home page in the real game: its stage shows the player's soldier, and the promotion's model while the remote
// configuration names a promotion; it is never empty.
#include "menus/AdMediationController.h"
#include "platform/net/WebService.h"
#include "platform/scene/World.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "weapons/HighPolyWeaponVisual.h"

#include <fmt/format.h>

namespace {

class HomePage : public support::GameTest {
protected:
    // The game as the web service's configuration document sets it up, to the home page.
    void launchWithPromotion(std::string_view promotion) {
        world().system<net::WebService>().setStandIn(
            menus::AdMediationController::kMediationPath, [name = std::string{promotion}] {
                return fmt::format("<AdMediation><AppOptions><ActivatedPromotion>{}</ActivatedPromotion></AppOptions>"
                                   "</AdMediation>",
                                   name);
            });
        ASSERT_TRUE(play(fmt::format("{}wait 0.5", rewards_tests::kFirstLaunchToTheMainMenu)));
    }

    bool shown(std::string_view slot) {
        const scene::Object* object = world().findByName(slot);
        return object && object->isActive() && object->childCount() > 0;
    }

    // The tier of the rifle that the soldier in the slot holds.
    std::optional<weapons::WeaponTier> rifleTierIn(std::string_view slot) {
        const scene::Object* object = world().findByName(slot);
        const auto* rifle = object ? object->getInChildren<weapons::HighPolyWeaponVisual>() : nullptr;
        if (!rifle || !rifle->weaponGeneratedCurrent) return std::nullopt;
        return rifle->weaponGeneratedCurrent->tierOfWeapon;
    }
};

TEST_F(HomePage, APromotionOfTheRemoteConfigurationPutsItsModelOnTheStage) {
    launchWithPromotion("Spring");
    EXPECT_EQ(state::GlobalVars.activatedPromotion.get(), "Spring");
    EXPECT_TRUE(shown("PromotionSoldierSlot")) << "no promotion model on the stage";
    EXPECT_FALSE(shown("SoldierSlot"));
    EXPECT_EQ(rifleTierIn("PromotionSoldierSlot"), weapons::WeaponTier::Special);

    // The promotion ends while the page is shown: the player's own soldier is back at once.
    state::GlobalVars.activatedPromotion = std::string{};
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_TRUE(shown("SoldierSlot"));
    EXPECT_FALSE(shown("PromotionSoldierSlot"));
}

TEST_F(HomePage, WithoutAPromotionThePlayersSoldierStandsAlone) {
    launchWithPromotion("");
    EXPECT_TRUE(shown("SoldierSlot"));
    const scene::Object* promotion = world().findByName("PromotionSoldierSlot");
    EXPECT_TRUE(!promotion || promotion->childCount() == 0) << "the promotion's model is made though never shown";
}

// The promotion's star pops up as the home page opens, and the ribbon with its name takes its place for as long as
// the promotion lasts.
TEST_F(HomePage, APromotionOfTheRemoteConfigurationIsNamedOnARibbonAfterItsStar) {
    const auto active = [&](std::string_view name) {
        const scene::Object* object = world().findByName(name);
        return object && object->isActive();
    };
    launchWithPromotion("Spring Sale");
    ASSERT_TRUE(play("wait 1.5\nexpect text \"Spring Sale\"\nexpect texts fit"));
    EXPECT_FALSE(active("PromotionIntro")) << "the star stays after its turn";

    state::GlobalVars.activatedPromotion = std::string{};
    ASSERT_TRUE(play("wait 0.2\nexpect no text \"Spring Sale\""));
}

TEST_F(HomePage, WithoutAPromotionNoRibbonOrStarIsShown) {
    launchWithPromotion("");
    ASSERT_TRUE(play("wait 2"));
    for (const std::string_view name : {"PromotionIntro", "PromotionRibbon"}) {
        const scene::Object* object = world().findByName(name);
        EXPECT_TRUE(!object || !object->isActive()) << name;
    }
}

} // namespace
