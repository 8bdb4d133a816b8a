#pragma once

#include "menus/AdMediationController.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace menus {

// The store's free-coins button: shown only while the ad controller has a rewarded ad ready. Pressing it sends the
// reward to the store's info popup, whose amount text the controller fills when the ad has been watched.
class FreeCoinsButtonController : public scene::Behaviour {
public:
    core::Handle<AdMediationController> AdMediationControllerInst;
    core::Handle<scene::Object> rewardedAdButton;
    core::Handle<scene::Object> rewardedInfoPopUp;
    core::Handle<ui::Text> rewardedCoinsNum;

    void checkIfRewardedAdIsAvailable();
    void rewardedAdClicked();

protected:
    void onStart() override;
    void onEnable() override;

private:
    scene::Routine findAdController();
};

// The older store layout: the free-coins button as above, and an offer-wall button whose reward reaches the same
// popup and amount text. No offer wall is ever reported ready, so nothing shows or hides `offerWallAdButton`.
class StoreMenuController_OLD : public FreeCoinsButtonController {
public:
    core::Handle<scene::Object> offerWallAdButton;

    void offerWallAdClicked();
    void checkIfOfferWallAdIsAvailable() {}
};

} // namespace menus
