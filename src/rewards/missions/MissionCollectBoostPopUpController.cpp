/*
 * Shows the plain and boosted rewards side by side and passes the player's choice back to the
 * mission row that opened the popup. `StartMe` must supply that row before a button can pay
 * anything. Collecting pays at once and closes the popup, while boosting starts an ad and pays
 * only when its approval arrives.
 */
#include "rewards/missions/MissionCollectBoostPopUpController.h"

#include "menus/AdMediationController.h"
#include "platform/core/NumberText.h"
#include "rewards/missions/DailyMissionRepresenter.h"

namespace rewards::missions {

namespace {

void setText(const core::Handle<ui::Text>& text, std::string_view value) {
    if (text) text->setText(value);
}

} // namespace

void MissionCollectBoostPopUpController::onStart() { startRoutine(findAdMediation()); }

// Looks for the ad controller once a frame until it exists. The boost button does not wait for
// this search.
scene::Routine MissionCollectBoostPopUpController::findAdMediation() {
    while (!AdMediationControllerInst) {
        AdMediationControllerInst = menus::AdMediationController::instance;
        if (!AdMediationControllerInst) co_await scene::nextFrame();
    }
}

void MissionCollectBoostPopUpController::answer(scene::Message& message) {
    message.on("rewardedAdApproved", this, &MissionCollectBoostPopUpController::rewardedAdApproved);
    message.on("rewardedAdFailed", this, &MissionCollectBoostPopUpController::rewardedAdFailed);
}

void MissionCollectBoostPopUpController::StartMe(int gold, int xp, int diamonds, int percentBoost,
                                                 DailyMissionRepresenter& dailyMissionInst) {
    DailyMissionRepresenterInst = &dailyMissionInst;
    setText(goldNormalTxt, core::grouped(gold));
    setText(xpNormalTxt, core::grouped(xp));
    setText(diamondsNormalTxt, core::grouped(diamonds));
    setText(goldBoostedTxt, core::grouped(DailyMissionRepresenter::boosted(gold, percentBoost)));
    setText(xpBoostedTxt, core::grouped(DailyMissionRepresenter::boosted(xp, percentBoost)));
    setText(diamondsBoostedTxt, core::grouped(diamonds));
    setText(percentToBoostTxt, fmt::format("Get +{}% Boost on gold & Xp by watching video Ad!", percentBoost));
}

void MissionCollectBoostPopUpController::collectButtonClicked() {
    if (DailyMissionRepresenterInst) DailyMissionRepresenterInst->collectRewardChoosedFromPopUp();
    object().destroy();
}

void MissionCollectBoostPopUpController::boostButtonClicked() {
    // Hidden before anything else, so the ad cannot be asked for twice. When no ad controller has
    // been found, the method stops here and the plain reward remains.
    if (boostBtn) boostBtn->setActive(false);
    if (!AdMediationControllerInst) return;
    AdMediationControllerInst->connectWithRewardedMessagePopUp(&object(), nullptr);
    // A network reports a watched ad through the controller's approval, an offer wall through the message.
    menus::AdMediationController::RewardedAdApprovedEvent.subscribe(
        this, &MissionCollectBoostPopUpController::rewardedAdApproved);
    // Called after the popup is connected and subscribed, so an approval raised during the call
    // itself is not missed.
    AdMediationControllerInst->callRewardedAd();
}

void MissionCollectBoostPopUpController::rewardedAdApproved() {
    menus::AdMediationController::RewardedAdApprovedEvent.unsubscribe(this);
    if (rewarded_) return;
    // Set before the row is told to pay, so that a second approval, by whichever route it comes,
    // returns at the test above.
    rewarded_ = true;
    if (DailyMissionRepresenterInst) DailyMissionRepresenterInst->boostRewardChoosedFromPopUp();
    object().destroy();
}

} // namespace rewards::missions
