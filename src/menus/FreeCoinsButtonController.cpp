/*
 * Keeps a rewarded-ad button in step with whether an ad is ready, and starts ads when their
 * buttons are pressed. Readiness is asked on every enable, once the ad controller has been found,
 * and again shortly after a press. Both click handlers do nothing until that controller exists,
 * and they connect the reward popup before they call for the ad.
 */
#include "menus/FreeCoinsButtonController.h"

#include "platform/scene/World.h"

namespace menus {
namespace {

// Long enough for the ad to have begun, after which the next one may or may not be ready.
constexpr float kRecheckDelay = 1;

} // namespace

void FreeCoinsButtonController::onStart() { startRoutine(findAdController()); }

void FreeCoinsButtonController::onEnable() { checkIfRewardedAdIsAvailable(); }

scene::Routine FreeCoinsButtonController::findAdController() {
    // The enable check can run before the controller is found and then hides the button, so the
    // check is repeated here.
    co_await scene::untilFound(AdMediationControllerInst);
    checkIfRewardedAdIsAvailable();
}

void FreeCoinsButtonController::checkIfRewardedAdIsAvailable() {
    if (rewardedAdButton)
        rewardedAdButton->setActive(AdMediationControllerInst &&
                                    AdMediationControllerInst->checkIfRewardedAdIsAvailable());
}

void FreeCoinsButtonController::rewardedAdClicked() {
    if (!AdMediationControllerInst) return;
    // Connected before the ad is called, so that the reward already has its popup and amount text.
    AdMediationControllerInst->connectWithRewardedMessagePopUp(rewardedInfoPopUp.get(), rewardedCoinsNum.get());
    AdMediationControllerInst->callRewardedAd();
    callAfter("checkIfRewardedAdIsAvailable", kRecheckDelay, &FreeCoinsButtonController::checkIfRewardedAdIsAvailable);
}

// Follows the same order as `rewardedAdClicked`, with the offer wall in place of the rewarded ad.
void StoreMenuController_OLD::offerWallAdClicked() {
    if (!AdMediationControllerInst) return;
    AdMediationControllerInst->connectWithRewardedMessagePopUp(rewardedInfoPopUp.get(), rewardedCoinsNum.get());
    AdMediationControllerInst->callOfferWallAd();
    callAfter("checkIfOfferWallAdIsAvailable", kRecheckDelay, &StoreMenuController_OLD::checkIfOfferWallAdIsAvailable);
}

} // namespace menus
