// The update and rate prompts in the real game, as the remote configuration asks for them: a prompt whose one action
// cannot be taken is left out and logged, and a prompt that is shown always has a way on.
#include "menus/AdMediationController.h"
#include "menus/OnlineLinks.h"
#include "platform/net/WebService.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

using testing::HasSubstr;

// An update past the installed version and its predecessor, which forces it, and the rate prompt at every launch.
constexpr std::string_view kDocument =
    "<AdMediation><AppVersion><versionNumber>9.0.0</versionNumber><PREVIOUSversionNumber>8.9.9"
    "</PREVIOUSversionNumber><versionNumberInReview>9.0.1</versionNumberInReview><forceUpdate>false</forceUpdate>"
    "<showRateBoxOnHowManyLaunches>-1</showRateBoxOnHowManyLaunches></AppVersion></AdMediation>";

class Prompts : public support::GameTest {
protected:
    // The game as the configuration document of the web service sets it up, with or without a store page.
    void launch(bool storePage) {
        world().system<net::WebService>().setStandIn(menus::AdMediationController::kMediationPath,
                                                     [] { return std::string{kDocument}; });
        if (storePage) menus::OnlineLinks::replace({.storePagePrefix = "https://store.test/details?id="});
        ASSERT_TRUE(play(fmt::format("{}wait 6", rewards_tests::kFirstLaunchToTheMainMenu)));
    }
};

TEST_F(Prompts, WithoutAStorePageNeitherPromptBlocksTheMenuAndTheLogSaysWhy) {
    launch(false);
    ASSERT_TRUE(play("expect no text \"Update!\"\nexpect no text \"rate our game\"\ntap PLAY\nwait 0.5\nexpect text "
                     "\"Deathmatch\""));
    const std::vector<std::string> warnings = log.takeWarnings();
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("no store page to get it from")));
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("no store page to rate it on")));
}

// With a store page both prompts show: the rate box can be put off, and the forced update has no way but the store's.
TEST_F(Prompts, WithAStorePageTheForcedUpdateLeadsToTheStore) {
    launch(true);
    ASSERT_TRUE(play(R"(expect text "Do you want to rate our game?"
tap "Not now"
wait 0.5
expect no text "rate our game"
expect text "In order to play the game you need to Update!"
expect no text "Later"
tap Confirm
wait 0.5
expect text "In order to play the game you need to Update!")"));
}

} // namespace
