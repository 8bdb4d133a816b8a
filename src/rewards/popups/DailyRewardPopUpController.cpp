/*
 * Maps a day counter to a place in the reward cycle, then grants that place's case and key once
 * and closes the popup with a fade. The day arrives as a message and is stored as rewardNumber,
 * which the collect press passes to giveDailyReward. The grant, the reveal and the save happen in
 * that one call, and the popup's object is destroyed only when the fade reports its end.
 */
#include "rewards/popups/DailyRewardPopUpController.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "menus/SideBarMenuController.h"
#include "platform/scene/World.h"
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/cases/CaseKeys.h"
#include "rewards/popups/WinEffectMenuController.h"
#include "rewards/popups/WinItemMenuController.h"
#include "state/GlobalVars.h"

namespace rewards::popups {

namespace {

using menus::FadeAlphaCanvasGroup;
using state::CaseTier;

// Reward numbers count from 0, and 0 falls to the default along with any number past 3, so a
// longer cycle gives Common on its further days.
CaseTier tierOf(int rewardNum) {
    switch (rewardNum) {
    case 1: return CaseTier::Rare;
    case 2: return CaseTier::Epic;
    case 3: return CaseTier::Special;
    default: return CaseTier::Common;
    }
}

std::string_view messageOf(CaseTier tier) {
    switch (tier) {
    case CaseTier::Rare: return "1 Rare Case with Key Collected!";
    case CaseTier::Epic: return "1 Epic Case with Key Collected!";
    case CaseTier::Special: return "1 Special Case with Key Collected!";
    default: return "1 Common Case with Key Collected!";
    }
}

} // namespace

// Counts days from 1 and returns an index from 0. With a length of 4, day 5 becomes 1 and gives 0,
// while day 4 leaves remainder 0, is put back to 4 and gives 3. Day 0 and negative multiples of
// the length also land on the last reward. A length of 0 skips the remainder, which would
// otherwise divide by zero.
int DailyRewardPopUpController::rewardNumberOf(int rewardDay, int length) {
    int day = rewardDay;
    if (length > 0) day %= length;
    if (day <= 0) day = length;
    return day - 1;
}

void DailyRewardPopUpController::answer(scene::Message& message) {
    message.on<int>("setDailyReward", [this](int day) { setDailyReward(day); });
}

void DailyRewardPopUpController::setDailyReward(int rewardDay) {
    const int length = static_cast<int>(dailyRewards.size());
    rewardNumber = rewardNumberOf(rewardDay, length);
    for (int day = 0; day < length; ++day)
        if (const auto& shown = dailyRewards[static_cast<std::size_t>(day)]) shown->setActive(day == rewardNumber);
}

void DailyRewardPopUpController::onEnable() {
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

// The finished event is shared by all fades, so a disabled popup must take its handler off or
// another popup's fade could call it.
void DailyRewardPopUpController::onDisable() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &DailyRewardPopUpController::OnFadeOutFinished);
}

void DailyRewardPopUpController::giveDailyReward(int rewardNum) {
    if (!isRewardCollected) {
        // Set before anything is granted; a further press skips the whole block and only asks for
        // closing.
        isRewardCollected = true;
        const CaseTier tier = tierOf(rewardNum);
        // The reveal is optional: without a prefab or an instance the case and key are still
        // granted.
        auto* effect = purchaseSuccsessEffectPrefab.empty()
                           ? nullptr
                           : world().instantiate<WinEffectMenuController>(purchaseSuccsessEffectPrefab);
        // The page in view is hidden only for a reveal, whose buttons bring it back.
        if (effect) {
            if (!SideBarMenuControllerInst) SideBarMenuControllerInst = world().find<menus::SideBarMenuController>();
            WinItemMenuController::showPageInView(SideBarMenuControllerInst.get(), false);
            effect->wonCaseWithKey(tier, 1, messageOf(tier));
        }
        cases::addKeysFor(tier, 1);
        if (CasesWithWeaponsController* cases = CasesWithWeaponsController::Instance())
            cases->generateNewCaseWithWeapons(tier, 1);
        // The save comes after the key and the case have been added, so both are part of it.
        state::GlobalVars.isRefundGivven = true;
        state::GlobalVars.SaveGameData();
    }
    OnClosing();
}

void DailyRewardPopUpController::OnClosing() {
    FadeAlphaCanvasGroup::closeWithFade(*this, alphaFadeTime, isClosingStarted,
                                        &DailyRewardPopUpController::OnFadeOutFinished);
}

void DailyRewardPopUpController::OnFadeOutFinished() {
    // Unsubscribed before the object is destroyed, so the shared event keeps no handler of a popup
    // that is gone.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &DailyRewardPopUpController::OnFadeOutFinished);
    object().destroy();
    isClosingStarted = false;
}

} // namespace rewards::popups
