// Random touches, drags and trips to the background, from a new save and from a rich one: no error is logged, no
// wallet goes below zero, and the game comes back to its main menu. A short run of one seed goes with every build;
// tools/monkey/run.sh sets TALMORIX_MONKEY_SEED and TALMORIX_MONKEY_MINUTES for the long runs under the sanitizers.
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using state::GlobalVars;

// The short run: long enough to leave the first screens, short enough for every build.
constexpr float kShortRunSeconds = 90;

// The wallet is looked at this often, so a negative amount is caught near the touch that made it.
constexpr float kCheckEverySeconds = 10;

// What a player who has played for months holds.
constexpr int kRichGold = 5'000'000;
constexpr int kRichDiamonds = 50'000;
constexpr int kRichCasesAndKeys = 60;

std::uint64_t seedFromOutside() {
    const char* seed = std::getenv("TALMORIX_MONKEY_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

float secondsFromOutside() {
    const char* minutes = std::getenv("TALMORIX_MONKEY_MINUTES");
    return minutes ? std::strtof(minutes, nullptr) * 60 : kShortRunSeconds;
}

class Monkey : public support::GameTest, public testing::WithParamInterface<bool> {
protected:
    void makeRich() {
        ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
        GlobalVars.goldCurrencyCurrent = kRichGold;
        GlobalVars.diamondCurrencyCurrent = kRichDiamonds;
        rewards::CasesWithWeaponsController::Instance()->generateNewCaseWithWeapons(state::CaseTier::Common,
                                                                                    kRichCasesAndKeys);
        GlobalVars.addCommonKeys(kRichCasesAndKeys);
        GlobalVars.SaveGameData();
        ASSERT_TRUE(play("wait 0.5"));
        quit();
    }

    void expectAWalletAtOrAboveZero(float at) {
        EXPECT_GE(GlobalVars.goldCurrencyCurrent.get(), 0) << "gold at " << at << " s in " << world().sceneName();
        EXPECT_GE(GlobalVars.diamondCurrencyCurrent.get(), 0)
            << "diamonds at " << at << " s in " << world().sceneName();
    }
};

TEST_P(Monkey, PlaysWithoutAFaultAndComesBackToTheMainMenu) {
    const bool rich = GetParam();
    environment.seed = seedFromOutside();
    if (rich) makeRich();
    const float seconds = secondsFromOutside();
    std::set<std::string> scenes;
    for (float played = 0; played < seconds; played += kCheckEverySeconds) {
        ASSERT_TRUE(play(fmt::format("monkey {}", kCheckEverySeconds))) << "seed " << environment.seed;
        expectAWalletAtOrAboveZero(played + kCheckEverySeconds);
        if (testing::Test::HasFailure()) return;
        scenes.insert(world().sceneName());
        log.takeWarnings();
    }
    // The game saved what it had on the way out; a new launch finds it and reaches the menu.
    restart();
    EXPECT_TRUE(play("until scene MainMenu 15")) << "seed " << environment.seed;
    expectAWalletAtOrAboveZero(seconds);
    RecordProperty("scenes", fmt::format("{}", fmt::join(scenes, " ")));
}

INSTANTIATE_TEST_SUITE_P(Saves, Monkey, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& save) { return save.param ? "Rich" : "New"; });

} // namespace
