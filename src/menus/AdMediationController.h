#pragma once

#include "menus/AdMediation.h"
#include "menus/AdNetworkClass.h"
#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace menus {

// Builds a popup on the screen and gives its root; the scenes know how each looks.
using PopUpBuilder = std::function<scene::Object*(scene::World&)>;

// The one ad and remote-configuration object of the process, kept across scenes; later copies destroy themselves.
//
// When it starts it reads the configuration document once per process: from the web service, or, when no reply text
// comes, from the asset online/DefaultAdMediationXML.xml. A reply that is not a readable document leaves the process
// without one. From the document it sets the promotion, keeps the ad orders, preloads the first network's ads, shows
// a launch interstitial after 8 s where the document asks, and checks for an update and for the rate prompt after 5 s;
// both prompts lead to the store page, so without one neither is shown, and the log says why.
//
// Menus ask it whether a rewarded ad is ready and to show ads, naming where a reward is to go; only the first network
// of `AdNetworkClassesArr` shows interstitial and rewarded ads. Networks report back through the callbacks.
class AdMediationController : public scene::Behaviour {
public:
    static inline const std::string kMediationPath = "/mediations/services/getAdMediationXML_Veltro.php";
    static inline const std::string kDefaultDocumentAsset = "online/DefaultAdMediationXML.xml";

    static std::string gameAdsXML;
    static std::optional<AdMediation> adsData;
    static core::Handle<AdMediationController> instance;
    static core::Event<> RewardedAdApprovedEvent;

    std::vector<core::Handle<AdNetworkClass>> AdNetworkClassesArr;
    std::vector<std::string> interstitialAdNetworksOrder;
    std::vector<std::string> rewardedAdNetworksOrder;
    std::vector<std::string> offerWallAdNetworksOrder;
    int lastOfferWallAdCalled = -1;
    int lastInterstitialAdCalled = -1;
    int lastRewardedAdCalled = -1;
    int counterForCallingInterstitialAds = 0;
    int NoOfferWallAdsCashedCounter = 0;
    int NoInterstitialAdsCashedCounter = 0;
    int NoRewaededAdsCashedCounter = 0;
    core::Handle<scene::Object> rewardedPopUpInst;
    core::Handle<ui::Text> rewardedPopUpTextInst;
    PopUpBuilder UpdateAvailablePopUpPrefab;
    PopUpBuilder RateBoxPopUpPrefab;
    core::Handle<scene::Object> UpdateAvailablePopUpInst;
    core::Handle<scene::Object> RateBoxPopUpInst;

    bool checkIfRewardedAdIsAvailable() const;
    bool checkIfOfferWallAdIsAvailable() const { return false; }
    void connectWithRewardedMessagePopUp(scene::Object* popUp, ui::Text* text);
    void callInterstitialAd();
    void callInterstitialAdAfterTimes();
    void callRewardedAd();
    void callOfferWallAd();

    // Update and rate prompts, against the document's app-version record.
    void checkForUpdate();
    void checkForRateBox();

    // What the networks report, each with its own name.
    void interstitialOpened(std::string_view) {}
    void rewardedOpened(std::string_view) {}
    void offerWallOpened(std::string_view) {}
    void rewardedFailed() {}
    void interstitialClosed(std::string_view network);
    void rewardedClosed(std::string_view network);
    void offerWallClosed(std::string_view network);
    static void rewardedApproved();
    void offerWallApproved(int prize);

protected:
    void onCreate() override;
    void onStart() override;

private:
    scene::Routine setUp();
    void readDocument();
    AdNetworkClass* firstAdapter() const;
    void showOrPreloadInterstitial();
};

} // namespace menus
