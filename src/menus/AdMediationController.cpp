/*
 * Loads one settings document for ads and prompts, applies it, and then answers the menus'
 * requests for ads. Starting the object runs setUp, which obtains the text, and then readDocument,
 * which fills the static adsData that the prompts and the counted interstitials test before use.
 * Interstitial and rewarded requests go to the first adapter, while offer walls go through
 * offerWallAdNetworksOrder by name. An ad that is not loaded is requested instead of shown, and
 * the close callbacks request the next one, so that a later call can find it ready.
 */
#include "menus/AdMediationController.h"

#include "menus/OnlineLinks.h"
#include "menus/RateBoxController.h"
#include "menus/UpdateAvailableController.h"
#include "platform/core/Assets.h"
#include "platform/core/NumberText.h"
#include "platform/core/ProcessState.h"
#include "platform/net/WebService.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <cstdlib>

namespace menus {

std::string AdMediationController::gameAdsXML;
std::optional<AdMediation> AdMediationController::adsData;
core::Handle<AdMediationController> AdMediationController::instance;
core::Event<> AdMediationController::RewardedAdApprovedEvent;

namespace {

// The static members outlive any controller, so a restart has to empty them by hand. A gameAdsXML
// left over would make setUp skip its request, and old subscribers would still hear of approved
// rewards.
const core::ResetOnRestart resetAdMediation{[] {
    AdMediationController::gameAdsXML.clear();
    AdMediationController::adsData.reset();
    AdMediationController::instance = nullptr;
    AdMediationController::RewardedAdApprovedEvent.clear();
}};

constexpr float kLaunchInterstitialDelay = 8;
constexpr float kPromptsDelay = 5;

// Offer-wall loads asked for in a row by one call, after the first, before it gives up.
constexpr int kOfferWallRetries = 5;

const std::string kGameId{kApplicationId};

// Gives null, with an error in the log, when the builder is empty, when it builds nothing, or when
// the built tree has no such controller. The root goes into the slot before the search, so the
// slot is set even when the controller is not found. Inactive children are searched too, since a
// popup may be built hidden.
template <class Controller>
Controller* buildPopUp(const PopUpBuilder& build, core::Handle<scene::Object>& slot) {
    scene::Object* root = build ? build(scene::world()) : nullptr;
    slot = root;
    Controller* controller = root ? root->getInChildren<Controller>(scene::Inactive::Include) : nullptr;
    if (!controller) core::logError("The popup for {} is missing", typeid(Controller).name());
    return controller;
}

} // namespace

void AdMediationController::onCreate() { object().keepAcrossScenes(); }

void AdMediationController::onStart() {
    // A second controller removes itself before setUp starts, so only the registered one applies
    // the document and starts the timers.
    if (instance && instance.get() != this) {
        object().destroyNow();
        return;
    }
    instance = this;
    startRoutine(setUp());
}

scene::Routine AdMediationController::setUp() {
    // A text already held is parsed again without a new request.
    if (gameAdsXML.empty()) {
        net::Form form;
        form.addText("Cache-Control", "no-cache, no-store, must-revalidate").addText("gameID", kGameId);
        const net::RequestPointer request = world().system<net::WebService>().post(kMediationPath, form);
        // The routine is suspended here while the game runs on, so the public calls can arrive
        // when adsData is still empty.
        co_await net::untilDone(request);
        gameAdsXML = request->text();
    }
    if (gameAdsXML.empty()) {
        core::logInfo("URL mediation is empty or not reachable... Loading Default XML mediation");
        // A missing asset leaves the text empty, and readDocument still runs on it.
        gameAdsXML = core::readAsset(kDefaultDocumentAsset).value_or("");
    }
    readDocument();
}

// When parsing fails, the return comes before the ad orders, the preloading and the three timers,
// so neither the launch interstitial nor a prompt is scheduled.
void AdMediationController::readDocument() {
    std::string why;
    adsData = readAdMediation(gameAdsXML, why);
    if (!adsData) {
        core::logWarning("The ad mediation document cannot be read: {}", why);
        return;
    }
    // The stored promotion flag is replaced only when the document carries a value for it.
    if (adsData->appOptions && adsData->appOptions->activatedPromotion)
        state::GlobalVars.activatedPromotion = *adsData->appOptions->activatedPromotion;

    interstitialAdNetworksOrder =
        splitAdsOrder(adsData->interstitialAds ? adsData->interstitialAds->adsOrder : std::nullopt);
    rewardedAdNetworksOrder = splitAdsOrder(adsData->rewardedAds ? adsData->rewardedAds->adsOrder : std::nullopt);
    offerWallAdNetworksOrder = {"nativeX"};

    // Requested now so that an ad has time to load before the launch interstitial asks for it.
    if (AdNetworkClass* adapter = firstAdapter()) {
        adapter->cashInterstitialAd();
        adapter->cashRewardedAd();
    }
    // Only the exact text "true" counts; "True" or "1" schedules nothing.
    if (adsData->adProperties && adsData->adProperties->showOnLaunch == "true")
        callAfter("callInterstitialAd", kLaunchInterstitialDelay, &AdMediationController::callInterstitialAd);
    callAfter("checkForUpdate", kPromptsDelay, &AdMediationController::checkForUpdate);
    callAfter("checkForRateBox", kPromptsDelay, &AdMediationController::checkForRateBox);
}

// Chooses by position in AdNetworkClassesArr, not by the order lists. The result is null for an
// empty list, so callers test it.
AdNetworkClass* AdMediationController::firstAdapter() const {
    return AdNetworkClassesArr.empty() ? nullptr : AdNetworkClassesArr.front().get();
}

bool AdMediationController::checkIfRewardedAdIsAvailable() const {
    AdNetworkClass* adapter = firstAdapter();
    return adapter && adapter->isRewardedAdLoaded();
}

// Names the popup and text that offerWallApproved will use for the next reward. A later call
// replaces the pair, and a null text selects the message to the popup instead of the gold payment.
void AdMediationController::connectWithRewardedMessagePopUp(scene::Object* popUp, ui::Text* text) {
    rewardedPopUpInst = popUp;
    rewardedPopUpTextInst = text;
    core::logInfo("Rewarded ad target: {}", popUp ? popUp->name() : "none");
}

void AdMediationController::showOrPreloadInterstitial() {
    AdNetworkClass* adapter = firstAdapter();
    if (!adapter) return;
    if (adapter->isInterstitialAdLoaded()) {
        adapter->callInterstitialAd();
    } else {
        adapter->cashInterstitialAd();
    }
}

void AdMediationController::callInterstitialAd() {
    core::logInfo("callInterstitialAd from AdMediationController");
    showOrPreloadInterstitial();
}

// Acts on every showAfterTimes-th counted call: with 3, the first two calls only count, and the
// third shows or preloads and returns the counter to 0. That third call uses up its turn even if
// it could only preload. Calls turned away because a rewarded ad is ready are not counted.
void AdMediationController::callInterstitialAdAfterTimes() {
    if (!adsData || !adsData->adProperties) return;
    const AdProperties& properties = *adsData->adProperties;
    if (properties.showInterstitialIfThereIsRewardedAd == "false" && checkIfRewardedAdIsAvailable()) return;
    ++counterForCallingInterstitialAds;
    if (counterForCallingInterstitialAds != properties.showAfterTimes) return;
    counterForCallingInterstitialAds = 0;
    showOrPreloadInterstitial();
}

void AdMediationController::callRewardedAd() {
    core::logInfo("callRewardedAd from AdMediationController");
    AdNetworkClass* adapter = firstAdapter();
    if (!adapter) return;
    if (adapter->isRewardedAdLoaded()) {
        adapter->callRewardedAd();
    } else {
        adapter->cashRewardedAd();
    }
}

// Tries the networks in turn until one has an offer wall to show, asking each unready one to load.
// If none becomes ready, the counter climbs from 0 to 5 over five passes and the sixth pass resets
// it and returns, so one call makes six load requests. Without the counter the loop would not end
// while nothing loads.
void AdMediationController::callOfferWallAd() {
    for (;;) {
        core::logInfo("callOfferWallAd from AdMediationController");
        const int count = static_cast<int>(offerWallAdNetworksOrder.size());
        if (count == 0) return;
        // Starts at 0 and wraps after the last name: with three names the indices run 0, 1, 2, 0.
        // With a single name the index stays 0.
        const int index =
            lastOfferWallAdCalled == -1 || lastOfferWallAdCalled >= count - 1 ? 0 : lastOfferWallAdCalled + 1;
        const std::string& wanted = offerWallAdNetworksOrder[static_cast<std::size_t>(index)];
        AdNetworkClass* adapter = nullptr;
        for (const auto& candidate : AdNetworkClassesArr) {
            if (candidate && candidate->isNamed(wanted)) {
                adapter = candidate.get();
                break;
            }
        }
        if (!adapter) return;
        // Recorded before the load test, so that the next pass moves on to the following network
        // even when this one has nothing ready.
        lastOfferWallAdCalled = index;
        if (adapter->isOfferWallAdLoaded()) {
            adapter->callOfferWallAd();
            NoOfferWallAdsCashedCounter = 0;
            return;
        }
        adapter->cashOfferWallAd();
        if (NoOfferWallAdsCashedCounter >= kOfferWallRetries) {
            NoOfferWallAdsCashedCounter = 0;
            return;
        }
        ++NoOfferWallAdsCashedCounter;
    }
}

void AdMediationController::interstitialClosed(std::string_view) {
    if (AdNetworkClass* adapter = firstAdapter()) adapter->cashInterstitialAd();
}

void AdMediationController::rewardedClosed(std::string_view) {
    if (AdNetworkClass* adapter = firstAdapter()) adapter->cashRewardedAd();
}

// Unlike the two callbacks above, this one reloads the adapter that bears the reported name, not
// the first in the list.
void AdMediationController::offerWallClosed(std::string_view network) {
    for (const auto& adapter : AdNetworkClassesArr) {
        if (adapter && adapter->isNamed(network)) adapter->cashOfferWallAd();
    }
}

void AdMediationController::rewardedApproved() {
    if (RewardedAdApprovedEvent.hasSubscribers()) RewardedAdApprovedEvent.raise();
}

// Pays into the popup named by connectWithRewardedMessagePopUp. With a text field, a prize of 50
// is shown as "50", applied to the gold and saved, and a prize of 0 shows the excuse and changes
// no gold. Without a text field the popup receives a message and no gold is changed here.
void AdMediationController::offerWallApproved(int prize) {
    scene::Object* popUp = rewardedPopUpInst.get();
    core::logInfo("Offer wall reward for: {}", popUp ? popUp->name() : "none");
    if (!popUp) return;
    popUp->setActive(true);
    if (ui::Text* text = rewardedPopUpTextInst.get()) {
        if (prize != 0) {
            text->setText(std::to_string(prize));
            state::GlobalVars.goldCurrencyCurrent = state::changedCount(state::GlobalVars.goldCurrencyCurrent, prize);
            state::GlobalVars.SaveGameData();
        } else {
            text->setText("No rewards at the moment. Check back soon!");
        }
    } else {
        popUp->send("rewardedAdApproved");
    }
    // Forgetting the target makes each connection good for one approval; another needs a new
    // connectWithRewardedMessagePopUp.
    rewardedPopUpInst = nullptr;
    rewardedPopUpTextInst = nullptr;
}

void AdMediationController::checkForUpdate() {
    if (!adsData || !adsData->appVersion) return;
    AppVersion& version = *adsData->appVersion;
    // A document that names no version asks for no update, as "null" does.
    if (version.versionNumber.empty() || version.versionNumber == "null") return;

    const std::optional<long long> current = versionCode(version.versionNumber);
    const std::optional<long long> previous = versionCode(version.PREVIOUSversionNumber);
    const std::optional<long long> inReview = versionCode(version.versionNumberInReview);
    if (!current || !previous || !inReview) {
        core::logWarning("The app version record holds a version that is not three whole numbers");
        return;
    }
    const std::string& installed = state::GlobalVars.appVersion;
    // The installed version may be written with its parts or as the single number from
    // versionCode, so both spellings are compared.
    if (installed == version.versionNumber || installed == std::to_string(*current) ||
        installed == version.versionNumberInReview || installed == std::to_string(*inReview))
        return;

    if (installed != version.PREVIOUSversionNumber && installed != std::to_string(*previous))
        version.forceUpdate = "true";
    // The popup's one way on is the store page; without one a forced update would hold the player for good.
    if (OnlineLinks::current().storePage().empty()) {
        core::logWarning("An update to {} is available, but the game has no store page to get it from: no prompt",
                         version.versionNumber);
        return;
    }
    auto* popUp = buildPopUp<UpdateAvailableController>(UpdateAvailablePopUpPrefab, UpdateAvailablePopUpInst);
    if (!popUp) return;
    if (version.forceUpdate == "true") {
        popUp->showUpdatePopUp("In order to play the game you need to Update!", true, version.appleID);
    } else {
        popUp->showUpdatePopUp("There is a new update available!", false, version.appleID);
    }
}

// Prompts when the launch count is a multiple of the document's number: with 5, launch 10 prompts
// and launch 12 does not. Text that is not a whole number turns the prompt off.
void AdMediationController::checkForRateBox() {
    if (!adsData || !adsData->appVersion) return;
    const std::optional<int> every = core::parseInt(core::trimmed(adsData->appVersion->showRateBoxOnHowManyLaunches));
    if (!every) return;
    const int launches = state::GlobalVars.GameLaunchedNum;
    // -1 lets every launch through and 0 none; the remainder of the most negative count is taken without overflow.
    if (*every == 0) return;
    if (*every != -1 && static_cast<long long>(launches) % std::llabs(static_cast<long long>(*every)) != 0) return;
    // Zero is a multiple of every number, so a launch count of 0 would pass the test above and
    // needs its own.
    if (launches == 0 || state::GlobalVars.isGameRatedWithRateBox) return;
    // Rating is the prompt's one action and needs the store page; without one it would come back forever.
    if (OnlineLinks::current().storePage().empty()) {
        core::logWarning("The rate prompt is due, but the game has no store page to rate it on: no prompt");
        return;
    }

    auto* popUp = buildPopUp<RateBoxController>(RateBoxPopUpPrefab, RateBoxPopUpInst);
    if (!popUp) return;
    popUp->showRateBoxPopUp("Do you want to rate our game?", adsData->appVersion->appleID);
}

} // namespace menus
