// The top bar's counters of all cases and all keys in the real game: each drops down the counters of the four tiers,
// which lead to the cases of that tier, or to the store where there are none, and a tap beside one closes it.
#include "platform/scene/World.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

using state::GlobalVars;

class CaseDropDowns : public support::GameTest {
protected:
    // The first launch leaves one Common case and two Common keys, and one key of each other tier; the store is in
    // view, where no other text names cases or keys.
    void SetUp() override {
        ASSERT_TRUE(play(fmt::format("{}tap STORE\nwait 1", rewards_tests::kFirstLaunchToTheMainMenu)));
    }

    bool open(std::string_view dropDown) {
        const scene::Object* holder = world().findByName(dropDown);
        return holder && holder->isActive();
    }
};

TEST_F(CaseDropDowns, ATierCounterLeadsToItsCasesAndClosesBothDropDowns) {
    EXPECT_TRUE(play("expect text \"x1\"\nexpect text \"x5\"")) << "the bar counts every case and every key";
    ASSERT_TRUE(play("tap KeysDropDown\nwait 0.6\nexpect text \"Keys\"\nexpect text \"x2\"\nexpect texts fit"));
    ASSERT_TRUE(play("tap DropDownRareKeys\nwait 1.5"));
    EXPECT_EQ(GlobalVars.mainMenuOpenMenuNum, 5) << "not on the cases page";
    EXPECT_FALSE(open("BuyKeysDropDown"));
    EXPECT_TRUE(play("expect text \"Common Case\""));
}

TEST_F(CaseDropDowns, ATierWithoutCasesLeadsToTheStoreAndATapBesideClosesTheDropDown) {
    ASSERT_TRUE(play("tap CasesDropDown\nwait 0.6\nexpect text \"Cases\"\ntap DropDownRareCases\nwait 1"));
    EXPECT_EQ(GlobalVars.mainMenuOpenMenuNum, 6) << "not in the store";
    EXPECT_TRUE(open("BuyCasesDropDown")) << "the store alone is shown for what there is none of";
    ASSERT_TRUE(play("down 1 300 600\nup 1\nwait 0.6"));
    EXPECT_FALSE(open("BuyCasesDropDown"));
    EXPECT_TRUE(play("expect no text \"Cases\""));
}

} // namespace
