#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "rewards/FirstLaunch.h"
#include "support/GameTest.h"
#include "weapons/WeaponPictureImage.h"
#include "weapons/WeaponPictures.h"

namespace drive {
namespace {

class Shot : public support::GameTest {};

// A page of weapon cards asks for all its pictures at once; the game draws a few a frame, and the shot shows the page
// as the player sees it a moment later, every card with its weapon.
TEST_F(Shot, DrawsThePicturesThatAreWaitingBeforeTheFrame) {
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    ASSERT_TRUE(play("tap WEAPONS\nwait 1"));
    const std::string file = (folder.path() / "weapons.png").string();
    if (!play("shot " + file)) GTEST_SKIP() << "nothing can be drawn here: " << output.str();

    auto& pictures = weapons::WeaponPictures::of(world());
    int cards = 0;
    for (weapons::WeaponPictureImage* card : world().findAll<weapons::WeaponPictureImage>()) {
        if (!card->object().isActive()) continue;
        const ui::Image* image = card->object().get<ui::Image>();
        ASSERT_NE(image, nullptr);
        if (!pictures.pictureOf(image->sprite())) continue;
        ++cards;
        EXPECT_TRUE(pictures.isReady(image->sprite())) << "a card in view is drawn: " << card->object().name();
    }
    EXPECT_GE(cards, 4) << "the page shows cards";
    EXPECT_EQ(pictures.waiting(), 0u);
}

} // namespace
} // namespace drive
