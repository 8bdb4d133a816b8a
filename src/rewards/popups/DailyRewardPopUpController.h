#pragma once

#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace menus {
class SideBarMenuController;
}

// The daily reward: the day's place in a cycle of `dailyRewards` (Common, Rare, Epic, Special, ...), and one press
// that grants a case and a key of that tier, shows the reveal and fades the popup out. A second press gives
// nothing. The main menu makes it and tells it the day with the message "setDailyReward" (int).
namespace rewards::popups {

class DailyRewardPopUpController : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> dailyRewards; // One a day of the cycle, in order.
    std::string purchaseSuccsessEffectPrefab;
    core::Handle<menus::SideBarMenuController> SideBarMenuControllerInst;
    float alphaFadeTime = 0.5f;
    bool isClosingStarted = false;
    bool isRewardCollected = false;
    int rewardNumber = 0;

    // The reward number of a day counter in a cycle of `length` days.
    static int rewardNumberOf(int rewardDay, int length);

    void setDailyReward(int rewardDay);
    void getRewardClicked() { giveDailyReward(rewardNumber); }
    void giveDailyReward(int rewardNum);
    void OnClosing();
    void OnFadeOutFinished();

protected:
    void onEnable() override;
    void onDisable() override;
    void answer(scene::Message& message) override;
};

} // namespace rewards::popups
