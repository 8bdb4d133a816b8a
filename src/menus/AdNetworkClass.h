#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace menus {

// One ad network, beside the ad controller. This base has never an ad ready and asks its network for nothing; a real
// network overrides the calls, and reports back through the controller's callbacks with its own name.
class AdNetworkClass : public scene::Behaviour {
public:
    std::string nameOfTheNetwork; // Matched against the ad orders ignoring case.

    virtual void callInterstitialAd() {}
    virtual void callRewardedAd() {}
    virtual void callOfferWallAd() {}
    virtual void callBannerAd() {}
    virtual void cashInterstitialAd() {}
    virtual void cashRewardedAd() {}
    virtual void cashOfferWallAd() {}
    virtual void cashBannerAd() {}
    virtual bool isInterstitialAdLoaded() { return false; }
    virtual bool isRewardedAdLoaded() { return false; }
    virtual bool isOfferWallAdLoaded() { return false; }
    virtual bool isBannerAdLoaded() { return false; }

    bool isNamed(std::string_view name) const;
};

} // namespace menus
