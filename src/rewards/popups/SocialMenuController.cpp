/*
 * Polls the link buttons each frame until the prize has been collected, then offers and grants it.
 * The saved flag isAllSocialPrizeCollected ties the methods together: it chooses the panel's look
 * at the start, stops the polling and keeps the key from being added twice.
 */
#include "rewards/popups/SocialMenuController.h"

#include "platform/scene/World.h"
#include "rewards/popups/WinEffectMenuController.h"
#include "state/GlobalVars.h"

namespace rewards::popups {

namespace {

using state::GlobalVars;

void show(const core::Handle<scene::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace

void SocialMenuController::onStart() {
    show(collectButton, false);
    show(rewardCollectedHolder, GlobalVars.isAllSocialPrizeCollected);
    show(collectRewardHolder, !GlobalVars.isAllSocialPrizeCollected);
}

void SocialMenuController::onUpdate() {
    if (!GlobalVars.isAllSocialPrizeCollected) checkIfAllAreLickedForPrize();
}

void SocialMenuController::checkIfAllAreLickedForPrize() {
    // With no buttons in the list this is true, so the collect button would appear at once. If one
    // link is unopened, the widgets stay as they are.
    const bool allOpened = std::ranges::all_of(buttonsToLikeForPrizeArr, [](const auto& opened) { return opened(); });
    if (!allOpened) return;
    const bool collected = GlobalVars.isAllSocialPrizeCollected;
    show(collectButton, !collected);
    show(collectRewardHolder, !collected);
    show(rewardCollectedHolder, collected);
}

void SocialMenuController::getPrizeForSocialLike() {
    show(collectButton, false);
    if (!GlobalVars.isAllSocialPrizeCollected) {
        // Flag and key change together in the same call, and the delayed save then writes both.
        GlobalVars.isAllSocialPrizeCollected = true;
        GlobalVars.addCommonKeys(1);
        callAfter("saveGame", kSaveDelay, &SocialMenuController::saveGame);
    }
    show(collectRewardHolder, false);
    show(rewardCollectedHolder, true);
    // Without a prefab the prize is still granted, just with no reveal.
    if (winEffectPrefab.empty()) return;
    if (auto* effect = world().instantiate<WinEffectMenuController>(winEffectPrefab))
        effect->wonKey(state::CaseTier::Common, 1, "1 Key Collected!");
}

void SocialMenuController::saveGame() { GlobalVars.SaveGameData(); }

} // namespace rewards::popups
