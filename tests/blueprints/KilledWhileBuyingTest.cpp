// The real game killed with SIGKILL at random moments of buying reel spins and of starting a craft: each time it
// starts again with every payment matched by what it bought, nothing paid for missing and nothing granted twice.
#include "blueprints/crafting/CraftingBlueprintsController.h"
#include "blueprints/skins/SkinsScrollerController.h"
#include "platform/core/Random.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/KilledGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace blueprints;
using state::GlobalVars;
namespace fs = std::filesystem;

// Kills of each kind in every build; TALMORIX_KILLS sets the number for a long run.
constexpr int kKillsOfEachKind = 12;

// A spin costs this much gold, and a Rare craft this much.
constexpr int kSpinPrice = 10000;
constexpr int kRareCraftPrice = 10000;

// The checked build presses and saves about this many times slower, and its kills must spread as widely.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowerBuild = 10;
#else
constexpr int kSlowerBuild = 1;
#endif

int killsOfEachKind() {
    const char* kills = std::getenv("TALMORIX_KILLS");
    return kills ? std::max(1, std::atoi(kills) / 2) : kKillsOfEachKind;
}

class KilledWhileBuying : public support::GameTest {
protected:
    void launchWith(int gold) {
        ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
        GlobalVars.goldCurrencyCurrent = gold;
        GlobalVars.SaveGameData();
        ASSERT_TRUE(play("wait 0.2"));
        quit();
    }

    // The state that the game reads back from its folder.
    std::pair<int, int> goldAndSpins() {
        EXPECT_TRUE(play("wait 0.2"));
        return {GlobalVars.goldCurrencyCurrent.get(), GlobalVars.reelSpinNum.get()};
    }
};

// Spins are bought one after another until the kill; each one bought was paid for exactly once.
TEST_F(KilledWhileBuying, EverySpinBoughtIsPaidForOnce) {
    constexpr int kLongestLifeMicroseconds = 400'000;
    launchWith(30'000'000);
    auto [gold, spins] = goldAndSpins();
    quit();
    core::Random random{314};
    int bought = 0;
    for (int kill = 0; kill < killsOfEachKind(); ++kill) {
        ASSERT_TRUE(support::playUntilKilled(
            environment, "until scene MainMenu 12\nscene SlotMenu\nwait 0.5",
            [](drive::Driver& game) { game.run("tap BuySpin\nframes 1"); }, random.range(0, kLongestLifeMicroseconds)));
        const auto [goldNow, spinsNow] = goldAndSpins();
        quit();
        EXPECT_GE(spinsNow, spins) << "kill " << kill;
        EXPECT_EQ(gold - goldNow, kSpinPrice * (spinsNow - spins)) << "kill " << kill << " paid for other than it got";
        bought += spinsNow - spins;
        gold = goldNow;
        spins = spinsNow;
    }
    EXPECT_GT(bought, 0) << "no spin was bought before a kill";
    RecordProperty("spins", bought);
}

// A moment from a microsecond to the longest, spread evenly over its orders of magnitude: as many kills land in the
// first tenth of a millisecond as in the last ones, however fast the machine runs the craft.
long lifeBefore(core::Random& random, long longest) {
    return std::lround(std::exp(random.range(0.0f, std::log(static_cast<float>(longest)))));
}

// A craft started at a random moment before the kill is either paid for and stored, or neither.
TEST_F(KilledWhileBuying, ACraftIsPaidForAndStoredOrNeither) {
    constexpr int kLongestLifeMicroseconds = 3000 * kSlowerBuild;
    launchWith(30000);
    const core::TemporaryFolder before;
    fs::copy(folder.path(), before.path(), fs::copy_options::recursive);
    core::Random random{2718};
    int started = 0;
    for (int kill = 0; kill < killsOfEachKind(); ++kill) {
        for (const fs::directory_entry& entry : fs::directory_iterator{folder.path()})
            fs::remove_all(entry.path());
        fs::copy(before.path(), folder.path(), fs::copy_options::recursive);
        ASSERT_TRUE(support::playUntilKilled(
            environment, "until scene MainMenu 12\nscene WeaponsMenu\nwait 0.5\ntap Object_Glock\nwait 1",
            [](drive::Driver& game) {
                if (auto* browser = game.world().find<skins::SkinsScrollerController>())
                    browser->changeSkinOf3DItem("Rare", 0);
                if (auto* panel = game.world().find<crafting::CraftingBlueprintsController>())
                    panel->StartFinishButtonClicked();
                game.run("frames 1");
            },
            lifeBefore(random, kLongestLifeMicroseconds)));
        ASSERT_TRUE(play("wait 0.2"));
        const bool crafting = !GlobalVars.craftingBlueprintName.empty();
        EXPECT_EQ(GlobalVars.goldCurrencyCurrent, crafting ? 30000 - kRareCraftPrice : 30000)
            << "kill " << kill << (crafting ? " stored a craft of " + GlobalVars.craftingBlueprintName : " no craft");
        started += crafting ? 1 : 0;
        quit();
    }
    EXPECT_GT(started, 0) << "no craft was started before a kill";
    EXPECT_LT(started, killsOfEachKind()) << "every kill came after the craft; the moments do not spread";
    RecordProperty("crafts", started);
}

} // namespace
