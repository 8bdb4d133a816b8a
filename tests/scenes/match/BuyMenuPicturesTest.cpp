#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/VectorShape.h"
#include "support/GameTest.h"
#include "weapons/WeaponPictures.h"

namespace scenes::match {
namespace {

constexpr std::string_view kOpenTheShop = R"(scene MatchYardDeathMatch
wait 1
tap "Team1"
wait 2
tap "BuyButton"
wait 0.3
expect texts fit
)";

class BuyMenuPictures : public support::GameTest {
protected:
    // The picture that the ware's tile shows: a gun's picture of the model pictures, or a drawn shape.
    bool showsPicture(std::string_view ware) {
        scene::Object* menu = world().findByName("BuyMenu");
        scene::Object* tile = nullptr;
        if (menu)
            menu->walk(scene::Inactive::Skip, [&](scene::Object& object) {
                if (object.name() == ware) tile = &object;
                return !tile;
            });
        scene::Object* picture = tile ? tile->findChild("WeaponPicture") : nullptr;
        if (!picture || !picture->isActive()) return false;
        if (picture->get<ui::VectorShape>()) return true;
        const auto* image = picture->get<ui::Image>();
        return image && image->sprite().texture &&
               weapons::WeaponPictures::of(world()).pictureOf(image->sprite()) != nullptr;
    }
};

// Each tab of the buy menu shows its wares as tiles with the gun's picture over its name and price, kevlar too.
TEST_F(BuyMenuPictures, EachWareShowsItsPicture) {
    ASSERT_TRUE(play(kOpenTheShop));
    for (const std::string_view pistol : {"Glock 18", "USP", "Desert Eagle"})
        EXPECT_TRUE(showsPicture(pistol)) << pistol;
    ASSERT_TRUE(play("tap \"RiflesTab\"\nwait 0.2\nexpect text \"AK-47\"\nexpect texts fit"));
    for (const std::string_view rifle : {"AK-47", "M4A1", "AUG"})
        EXPECT_TRUE(showsPicture(rifle)) << rifle;
    ASSERT_TRUE(play("tap \"EquipmentTab\"\nwait 0.2\nexpect text \"Kevlar\""));
    EXPECT_TRUE(showsPicture("Frag Grenade"));
    EXPECT_TRUE(showsPicture("Kevlar"));
}

} // namespace
} // namespace scenes::match
