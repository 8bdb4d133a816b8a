// The top bar in the real game: the wallet's icon pops when its amount changes, as the gold of the store's free
// coins arrives, and the level's number pops with a new level.
#include "platform/scene/World.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

class WalletPop : public support::GameTest {
protected:
    // The largest size that the object reaches over the next half second.
    float largestScaleOf(std::string_view holder, std::string_view child) {
        float largest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const scene::Object* object = world().findByName(holder);
            const scene::Object* shown = object ? object->findChild(child) : nullptr;
            if (shown) largest = std::max(largest, shown->localScale().x);
            EXPECT_TRUE(play("frames 1"));
        }
        return largest;
    }
};

TEST_F(WalletPop, TheCoinPopsAsTheFreeCoinsArriveAndTheLevelAsItRises) {
    ASSERT_TRUE(play(fmt::format("{}wait 2\nads ready\ntap STORE\nwait 1\ntap FreeCoins\nwait 0.2",
                                 rewards_tests::kFirstLaunchToTheMainMenu)));
    EXPECT_FLOAT_EQ(largestScaleOf("Gold", "coin"), 1) << "a pop without a change";
    ASSERT_TRUE(play("ads approve 150\nwait 0.25"));
    EXPECT_GT(largestScaleOf("Gold", "coin"), 1.2f);
    EXPECT_FLOAT_EQ(largestScaleOf("Diamonds", "diamond"), 1) << "the diamonds did not change";

    state::GlobalVars.PlayerCurrentExperience = state::GlobalVars.PlayerCurrentExperience + 120;
    ASSERT_TRUE(play("frames 1"));
    EXPECT_GT(largestScaleOf("LevelBadge", "Level"), 1.2f);
}

} // namespace
