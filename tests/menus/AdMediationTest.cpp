/*
 * Checks the ad document and what the menus do with it: version codes, parsing, the update and
 * rating popups, and rewarded ads. The controller reads the document from a static string, waits
 * five seconds and then decides on its popups. For a rewarded ad, a menu component registers as
 * the target and the controller asks a network. The later approval goes back to that target once,
 * or to an enabled single-player page through a static event.
 */
#include "menus/AdMediation.h"
#include "menus/AdMediationController.h"
#include "menus/FreeCoinsButtonController.h"
#include "menus/OnlineLinks.h"
#include "menus/RateBoxController.h"
#include "menus/SinglePlayerMenuController.h"
#include "menus/UpdateAvailableController.h"
#include "platform/core/ProcessState.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/net/WebService.h"
#include "platform/storage/StoredSettings.h"
#include "state/GlobalVars.h"
#include "support/WorldTest.h"

#include <regex>

namespace {

using menus::AdMediationController;

TEST(VersionCode, FollowsTheDigitsOfEachPartAndNeverOverflows) {
    // The minor and patch parts are filled with zeros on the right to four digits, so the code
    // follows the digits and not the size of the part: 9 becomes 9000, but 10 and 100 both become
    // 1000. 1.2.10 is thus 1, 2000, 1000, or 120001000. A fourth part is ignored. "null" and an
    // empty text give 0, while a text that cannot be read gives no code. The last case has the
    // largest int in each part and still fits, as the sum is made in long long.
    const std::vector<std::pair<std::string, std::optional<long long>>> cases{
        {"1.2.10", 120001000},
        {"1.2.9", 120009000},
        {"1.10.0", 110000000},
        {"2.0.1", 200001000},
        {"1.2.100", 120001000},
        {"1.2.3.4", 120003000},
        {"null", 0},
        {"", 0},
        {"1.2", std::nullopt},
        {"1.x.0", std::nullopt},
        {"99999999999.0.0", std::nullopt},
        {"2147483647.2147483647.2147483647", 2147483647LL * 100000000 + 2147483647LL * 10000 + 2147483647LL},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(menus::versionCode(text), code) << text;
}

TEST(AdMediationDocument, ReadsRecordsByExactNameAndLeavesMissingOnesEmpty) {
    std::string why;
    const auto document = menus::readAdMediation(R"(<AdMediation>
        <InterstitialAds><AdsOrder>one##three</AdsOrder></InterstitialAds>
        <AdProperties><showAfterTimes> 3 </showAfterTimes><ShowOnLaunch>true</ShowOnLaunch></AdProperties>
        <AppVersion><versionNumber>1.2.11</versionNumber></AppVersion>
      </AdMediation>)",
                                                 why);
    // Stops the test if there is no document, since the lines below dereference it.
    ASSERT_TRUE(document) << why;
    // The empty name between the two separators is kept as an entry, so the later names hold their
    // positions.
    EXPECT_EQ(menus::splitAdsOrder(document->interstitialAds->adsOrder),
              (std::vector<std::string>{"one", "", "three"}));
    EXPECT_FALSE(document->rewardedAds);
    EXPECT_TRUE(menus::splitAdsOrder(std::nullopt).empty());
    // The spaces around the number in the document are dropped before it is read.
    EXPECT_EQ(document->adProperties->showAfterTimes, 3);
    EXPECT_EQ(document->adProperties->showOnLaunch, "") << "names are exact";
    EXPECT_EQ(document->appVersion->versionNumber, "1.2.11");
    EXPECT_EQ(document->appVersion->PREVIOUSversionNumber, "");
    EXPECT_FALSE(document->appOptions);

    // In turn: a number that is not whole, a wrong root element, an element never closed, and no
    // text at all. One bad field rejects the whole document, and a reason is given.
    for (const char* unreadable : {"<AdMediation><AdProperties><showAfterTimes>3.5</showAfterTimes></AdProperties>"
                                   "</AdMediation>",
                                   "<Other/>", "<AdMediation>", ""}) {
        EXPECT_FALSE(menus::readAdMediation(unreadable, why)) << unreadable;
        EXPECT_FALSE(why.empty());
    }
}

// A network whose ads are ready whenever the test says so, and that counts what it was asked.
class TestNetwork : public menus::AdNetworkClass {
public:
    bool rewardedReady = false;
    int rewardedShown = 0;
    int rewardedLoads = 0;
    int offerWallLoads = 0;

    bool isRewardedAdLoaded() override { return rewardedReady; }
    void callRewardedAd() override { ++rewardedShown; }
    void cashRewardedAd() override { ++rewardedLoads; }
    void cashOfferWallAd() override { ++offerWallLoads; }
};

class AdMediationControllerTest : public support::WorldTest {
protected:
    // The ad document and the approval event are static, so process state is reset both before and
    // after a test.
    void SetUp() override {
        core::resetProcessState();
        world.addSystem<net::WebService>();
    }
    void TearDown() override { core::resetProcessState(); }

    // The controller with the document, its checks due five seconds on, in a game with a store page.
    AdMediationController& start(std::string document) {
        menus::OnlineLinks::replace({.storePagePrefix = "https://store.test/details?id="});
        // Set before the controller is made, which takes its document from this static string.
        AdMediationController::gameAdsXML = std::move(document);
        scene::Object& object = world.create("Ads");
        network = &object.addConfigured<TestNetwork>([](auto& adapter) { adapter.nameOfTheNetwork = "NativeX"; });
        return object.addConfigured<AdMediationController>([&](AdMediationController& controller) {
            // The controller holds references to its adapters; this one sits on the same object
            // and so lives as long as the controller does.
            controller.AdNetworkClassesArr = {*network};
            controller.UpdateAvailablePopUpPrefab = [this](scene::World& into) {
                scene::Object& popUp = into.create("Update");
                // The popup is built only when the controller opens it, so closeButton stays null
                // or points to an earlier popup's button until then.
                closeButton = &into.create("Close", &popUp);
                popUp.addConfigured<menus::UpdateAvailableController>([&](auto& update) {
                    update.closeButton = *closeButton;
                    update.updateMessage = popUp.add<ui::Text>();
                });
                return &popUp;
            };
            controller.RateBoxPopUpPrefab = [](scene::World& into) {
                scene::Object& popUp = into.create("Rate");
                popUp.add<menus::RateBoxController>();
                return &popUp;
            };
        });
    }

    // Both point to objects the world owns. They are valid only for the latest start(), as the
    // tests with several cases destroy the roots in between.
    TestNetwork* network = nullptr;
    scene::Object* closeButton = nullptr;
    // The order of these three members matters: the settings are stored in the folder, and the
    // provider refers to the settings. They are destroyed in reverse, so neither outlives what it
    // uses.
    core::TemporaryFolder folder;
    storage::StoredSettings settings{folder.path()};
    core::Provided<storage::StoredSettings> providedSettings{settings};
};

std::string appVersion(std::string_view fields) {
    return fmt::format("<AdMediation><AppVersion>{}</AppVersion></AdMediation>", fields);
}

TEST_F(AdMediationControllerTest, OpensTheUpdatePopupOnlyForAnOlderVersionAndForcesItBelowThePrevious) {
    struct Case {
        std::string installed;
        std::string fields;
        const char* expected; // Nothing for no popup.
        bool closable = true;
    };
    // The newest version is 1.2.10, the one before it 1.2.9, and 1.2.11 is in review.
    const std::string release = "<versionNumber>1.2.10</versionNumber><PREVIOUSversionNumber>1.2.9"
                                "</PREVIOUSversionNumber><versionNumberInReview>1.2.11</versionNumberInReview>"
                                "<forceUpdate>false</forceUpdate>";
    // The current version and the one in review open nothing, nor does 120001000, which is the
    // code of 1.2.10. 1.2.9 equals the previous version and gets a popup that can be closed. 1.2.8
    // lies below it and must update, and forceUpdate puts 1.2.9 under the same rule. Without a
    // readable versionNumber, forceUpdate has no effect.
    const std::vector<Case> cases{
        {"1.2.10", release, nullptr},
        {"120001000", release, nullptr},
        {"1.2.11", release, nullptr},
        {"1.2.9", release, "There is a new update available!"},
        {"1.2.8", release, "In order to play the game you need to Update!", false},
        {"1.2.9", std::regex_replace(release, std::regex{">false<"}, ">true<"),
         "In order to play the game you need to Update!", false},
        {"1.2.8", "<versionNumber>null</versionNumber><forceUpdate>true</forceUpdate>", nullptr},
        {"1.2.8", "<versionNumber></versionNumber><forceUpdate>true</forceUpdate>", nullptr},
        {"1.2.8", "<forceUpdate>true</forceUpdate>", nullptr},
        {"1.2.8", "<versionNumber>1.x.0</versionNumber>", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.installed + " against " + test.fields);
        // One fixture serves all cases, so statics and objects are cleared by hand. The installed
        // version is set after the reset and before start(), which makes the controller that
        // compares it.
        core::resetProcessState();
        for (scene::Object* root : world.roots())
            root->destroyNow();
        state::GlobalVars.appVersion = test.installed;
        AdMediationController& controller = start(appVersion(test.fields));
        // Just past the five seconds after which the controller makes its checks.
        wait(5.1f);
        auto* popUp = controller.UpdateAvailablePopUpInst.get();
        ASSERT_EQ(popUp != nullptr, test.expected != nullptr);
        if (!popUp) continue;
        auto& update = *popUp->get<menus::UpdateAvailableController>();
        EXPECT_EQ(update.updateMessage->text(), test.expected);
        EXPECT_EQ(closeButton->isActiveSelf(), test.closable);
        update.closeButtonClicked();
        runFrames(1);
        // Clicking close removes an optional popup, while a forced one stays open even if the
        // click handler is called.
        EXPECT_EQ(controller.UpdateAvailablePopUpInst.get() == nullptr, test.closable);
    }
    // Takes the warnings the cases have logged, without checking them.
    log.takeWarnings();
}

TEST_F(AdMediationControllerTest, AsksForARatingOnEveryNthLaunchUntilRated) {
    // Each row holds the interval, the launch number, whether the game is rated, and whether the
    // popup shows. Launch 6 is a multiple of 3 and shows it, launch 4 does not. A negative
    // interval counts by its size, so -3 acts like 3. An interval of 0, launch 0 and a text that
    // is no number show nothing, nor does the smallest int, whose positive counterpart does not
    // fit in an int.
    const std::vector<std::tuple<std::string, int, bool, bool>> cases{
        {"3", 3, false, true},  {"3", 6, false, true},
        {"3", 4, false, false}, {"-3", 6, false, true},
        {"-1", 7, false, true}, {"0", 6, false, false},
        {"3", 0, false, false}, {"3", 6, true, false},
        {"x", 6, false, false}, {"-2147483648", 6, false, false},
    };
    for (const auto& [every, launches, rated, shows] : cases) {
        SCOPED_TRACE(every + " at launch " + std::to_string(launches));
        core::resetProcessState();
        for (scene::Object* root : world.roots())
            root->destroyNow();
        state::GlobalVars.GameLaunchedNum = launches;
        state::GlobalVars.isGameRatedWithRateBox = rated;
        AdMediationController& controller =
            start(appVersion(fmt::format("<showRateBoxOnHowManyLaunches>{}</showRateBoxOnHowManyLaunches>", every)));
        wait(5.1f);
        EXPECT_EQ(controller.RateBoxPopUpInst.get() != nullptr, shows);
    }
}

TEST_F(AdMediationControllerTest, ARewardedAdGoesThroughTheFirstNetworkToTheStoreButtonsPopup) {
    AdMediationController& controller = start("<AdMediation/>");
    runFrames(1);
    EXPECT_EQ(network->rewardedLoads, 1) << "preloaded when the document is read";

    scene::Object& store = world.create("Store");
    scene::Object& button = world.create("FreeCoins", &store);
    scene::Object& popUp = world.create("RewardPopUp", &store);
    // The popup starts switched off, so finding it active later proves that the approval opened
    // it.
    popUp.setActive(false);
    auto& amount = popUp.add<ui::Text>();
    auto& freeCoins = store.addConfigured<menus::FreeCoinsButtonController>([&](auto& coins) {
        coins.rewardedAdButton = button;
        coins.rewardedInfoPopUp = popUp;
        coins.rewardedCoinsNum = amount;
    });
    runFrames(2);
    EXPECT_FALSE(button.isActiveSelf()) << "no ad is ready";

    network->rewardedReady = true;
    // Asked for directly, so the button comes back without waiting for a later check.
    freeCoins.checkIfRewardedAdIsAvailable();
    EXPECT_TRUE(button.isActiveSelf());
    // The click also makes this component the target of the reward; without it the approval below
    // would not reach the popup.
    freeCoins.rewardedAdClicked();
    EXPECT_EQ(network->rewardedShown, 1);

    // Read before the approval, so the checks measure what was added and do not depend on the
    // starting balance.
    const int gold = state::GlobalVars.goldCurrencyCurrent;
    controller.offerWallApproved(150);
    EXPECT_TRUE(popUp.isActiveSelf());
    EXPECT_EQ(amount.text(), "150");
    EXPECT_EQ(state::GlobalVars.goldCurrencyCurrent.get(), gold + 150);
    // A target serves for one approval, so a repeated one adds no gold.
    controller.offerWallApproved(150);
    EXPECT_EQ(state::GlobalVars.goldCurrencyCurrent.get(), gold + 150) << "the target was forgotten";

    controller.callOfferWallAd();
    EXPECT_EQ(network->offerWallLoads, 6) << "one call asks six times, then gives up";
}

TEST_F(AdMediationControllerTest, TheAdBeforeAMatchTriplesItsPointsByEitherRoadOnlyWhileThePageIsOn) {
    AdMediationController& controller = start("<AdMediation/>");
    scene::Object& page = world.create("SinglePlayer");
    scene::Object& offer = world.create("RewardedAdBeforeGamePopUp", &page);
    scene::Object& coins = world.create("DoubleCoins_BG", &offer);
    scene::Object& approved = world.create("Approved", &page);
    approved.setActive(false);
    auto& menu = page.addConfigured<menus::SinglePlayerMenuController>([&](auto& m) {
        m.RewardedAdBeforeGamePopUp = offer;
        m.RewardedAdDoubleInGameApprovedPopUp = approved;
    });
    // Gives the page time to find the controller by itself, as nothing here hands it over.
    runFrames(2);
    ASSERT_EQ(menu.AdMediationControllerInst.get(), &controller);

    // The offer taken: the page is the reward's target, and the network is asked for the ad.
    network->rewardedReady = true;
    menu.rewardedPopUpClicked();
    EXPECT_FALSE(offer.isActiveSelf());
    EXPECT_EQ(network->rewardedShown, 1);
    // The amount can be 0 because this page takes the approval itself as the reward and not a
    // number of coins.
    controller.offerWallApproved(0);
    EXPECT_FALSE(state::GlobalVars.trippleSinglePlayerExperience) << "taken in the next frame";
    runFrames(1);
    EXPECT_TRUE(state::GlobalVars.trippleSinglePlayerExperience);
    // The offer closed by the click is shown again, but with its coins part off and the approved
    // notice on.
    EXPECT_TRUE(offer.isActiveSelf());
    EXPECT_FALSE(coins.isActiveSelf());
    EXPECT_TRUE(approved.isActiveSelf());

    // The approval event reaches the page only while it is enabled.
    state::GlobalVars.trippleSinglePlayerExperience = false;
    menu.setEnabled(false);
    AdMediationController::rewardedApproved();
    // Enabled again before the frame runs, so the flag stays false because the event was missed
    // and not because the page was still off.
    menu.setEnabled(true);
    runFrames(1);
    EXPECT_FALSE(state::GlobalVars.trippleSinglePlayerExperience) << "an approval while disabled is lost";
    AdMediationController::rewardedApproved();
    runFrames(1);
    EXPECT_TRUE(state::GlobalVars.trippleSinglePlayerExperience);
}

} // namespace
