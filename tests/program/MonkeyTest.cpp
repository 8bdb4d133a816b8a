// Random touches, drags and trips to the background, from a new save and from a rich one: no error is logged, no
// wallet goes below zero, and from every screen the monkey reaches, the screen's own back, close and leave controls
// lead to the main menu in the same run. A short run of one seed goes with every build; tools/monkey/run.sh sets
// TALMORIX_MONKEY_SEED and TALMORIX_MONKEY_MINUTES for the long runs under the sanitizers.
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <set>

namespace {

using state::GlobalVars;

// The short run: long enough to leave the first screens, short enough for every build.
constexpr float kShortRunSeconds = 90;

// The wallet and the screen are looked at this often, so a negative amount is caught near the touch that made it.
constexpr float kCheckEverySeconds = 2;

// The controls that lead out of a screen, tried in this order: closes of popups first, then the screens' backs, the
// pause and the leaving of a match, the buttons that end a match's result screens; where a screen has only a way on,
// the first launch's language chooser and a match's choice of side, its first choice.
constexpr auto kWaysOut = std::to_array<std::string_view>(
    {"Close", "CloseWonCard", "CloseLevelUp", "CloseLayout", "CloseLanguages", "CloseCrosshair", "CloseCrafted", "Stay",
     "BackToCase", "Back", "BackToMainMenu", "Leave", "PauseButton", "LeaveButton", "Continue", "OK", "EN", "Team1"});

// Steps of the way back, each a tap or a second of waiting for a scene to load.
constexpr int kMostStepsBack = 30;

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

    // Leaves the screen by its own controls until the main menu stands; the taps taken, or nothing if it never does.
    std::optional<std::vector<std::string>> walkToTheMainMenu() {
        std::vector<std::string> taken;
        for (int step = 0; step < kMostStepsBack; ++step) {
            if (world().sceneName() == "MainMenu") return taken;
            const auto tapped = std::ranges::find_if(kWaysOut, [&](std::string_view control) {
                return driver().run(fmt::format("tap \"{}\"\nwait 0.5", control));
            });
            taken.emplace_back(tapped == kWaysOut.end() ? "(wait)" : *tapped);
            if (tapped == kWaysOut.end()) {
                EXPECT_TRUE(play("wait 1"));
            }
        }
        return std::nullopt;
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
    // Each screen met is left by its own controls once, in the same run, and the monkey goes on from the main menu.
    std::set<std::string> screensLeft;
    for (float played = 0; played < seconds; played += kCheckEverySeconds) {
        ASSERT_TRUE(play(fmt::format("monkey {}", kCheckEverySeconds))) << "seed " << environment.seed;
        expectAWalletAtOrAboveZero(played + kCheckEverySeconds);
        if (testing::Test::HasFailure()) return;
        const std::string screen = world().sceneName();
        if (!screensLeft.contains(screen)) {
            output.str("");
            const auto way = walkToTheMainMenu();
            ASSERT_TRUE(way) << "seed " << environment.seed << ": no way back to the main menu from " << screen
                             << " by its own controls\n"
                             << output.str();
            screensLeft.insert(screen);
            RecordProperty(screen, fmt::format("{}", fmt::join(*way, " ")));
        }
        log.takeWarnings();
    }
    // The game saved what it had on the way out; a new launch finds it and reaches the menu.
    restart();
    EXPECT_TRUE(play("until scene MainMenu 15")) << "seed " << environment.seed;
    expectAWalletAtOrAboveZero(seconds);
    RecordProperty("screens", fmt::format("{}", fmt::join(screensLeft, " ")));
}

INSTANTIATE_TEST_SUITE_P(Saves, Monkey, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& save) { return save.param ? "Rich" : "New"; });

} // namespace
