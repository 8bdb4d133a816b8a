#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// The choice offered when a mission is collected while a rewarded ad is to hand: the plain reward, or gold and
// experience raised by the row's percentage after watching the ad. Diamonds are never raised. The popup ends when
// the reward is taken; a failed ad leaves it open with only the plain reward to take. The watched ad's approval
// reaches it both as the ad controller's event and as the named message, and pays once.
namespace menus {
class AdMediationController;
}

namespace rewards::missions {

class DailyMissionRepresenter;

class MissionCollectBoostPopUpController : public scene::Behaviour {
public:
    core::Handle<ui::Text> goldNormalTxt, goldBoostedTxt, xpNormalTxt, xpBoostedTxt, diamondsNormalTxt,
        diamondsBoostedTxt, percentToBoostTxt;
    core::Handle<scene::Object> collectBtn, boostBtn;
    core::Handle<DailyMissionRepresenter> DailyMissionRepresenterInst;
    core::Handle<menus::AdMediationController> AdMediationControllerInst;

    void StartMe(int gold, int xp, int diamonds, int percentBoost, DailyMissionRepresenter& dailyMissionInst);
    void collectButtonClicked();
    void boostButtonClicked();
    void rewardedAdApproved();
    void rewardedAdFailed() {}

protected:
    void onStart() override;
    void answer(scene::Message& message) override;

private:
    scene::Routine findAdMediation();

    bool rewarded_ = false;
};

} // namespace rewards::missions
