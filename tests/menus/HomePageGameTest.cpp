// The home page in the real game: its stage keeps the player's soldier whatever the remote configuration promotes.
#include "state/GlobalVars.h"
#include "support/GameTest.h"

namespace {

class HomePage : public support::GameTest {};

TEST_F(HomePage, APromotionLeavesTheSoldierOnTheStage) {
    ASSERT_TRUE(play("until scene SplashScreenMenu 3\nuntil text \"Deutsch\" 7\ntap EN\nuntil scene MainMenu 8\nwait "
                     "1\ntap Collect\nwait 3\ntap Close\nwait 0.5"));
    state::GlobalVars.activatedPromotion = std::string{"Summer Sale"};
    ASSERT_TRUE(play("wait 0.5"));
    const scene::Object* soldier = world().findByName("SoldierSlot");
    ASSERT_NE(soldier, nullptr) << "the stage has lost its soldier";
    EXPECT_TRUE(soldier->isActive());
}

} // namespace
