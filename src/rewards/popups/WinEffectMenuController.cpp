/*
 * Shows the reveal for a reward: the won... methods colour the rays, then appear sets the message,
 * plays the sting and starts the countdown to the effect's end. Where there is something more to
 * show, a second popup is made from its own prefab and told what was won. Nothing is granted or
 * saved here. While the effect lives, onUpdate turns the two layers of rays.
 */
#include "rewards/popups/WinEffectMenuController.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "rewards/popups/WinItemMenuController.h"
#include "rewards/popups/WinStickersMenuController.h"

namespace rewards::popups {

// The tier is used as an index into tierRays. A negative value becomes a huge unsigned one, so the
// single comparison turns away both ends, and the rays keep the colours they had.
void WinEffectMenuController::caseWon(state::CaseTier tier) {
    const auto index = static_cast<std::size_t>(tier);
    if (index >= tierRays.size()) return;
    if (effectLine_Light) effectLine_Light->setColor(tierRays[index].light);
    if (effectLine_Dark) effectLine_Dark->setColor(tierRays[index].dark);
}

// Weapon tiers have Base in front of the tiers that cases share, so the number is lowered by one:
// weapon tier 2 takes the rays at index 1. Base has no matching case tier and leaves the rays
// alone.
void WinEffectMenuController::weaponWon(state::WeaponTier tier) {
    if (tier == state::WeaponTier::Base) return;
    caseWon(static_cast<state::CaseTier>(static_cast<int>(tier) - 1));
}

// Callers choose the ray colours first, so the effect is already in its tier's look when it
// becomes active. The countdown starts here, so each reveal must pass through this method to end
// by itself.
void WinEffectMenuController::appear(std::string_view wonTextmsg) {
    if (wonText) wonText->setText(wonTextmsg);
    object().setActive(true);
    if (!sting.empty()) object().getOrAdd<audio::AudioSource>().playOneShot(sting);
    object().destroyAfter(kShownSeconds);
}

// Null for an empty prefab name as well as for a failed instantiation, so callers need one test.
// Being defined in this source file, the template can only be used from here.
template <class Popup>
Popup* WinEffectMenuController::popup(const std::string& prefab) {
    return prefab.empty() ? nullptr : world().instantiate<Popup>(prefab);
}

void WinEffectMenuController::wonWeapon(state::WeaponTier weaponTierWon, std::string_view wonTextmsg) {
    weaponWon(weaponTierWon);
    appear(wonTextmsg);
}

void WinEffectMenuController::wonCase(state::CaseTier caseTierWon, int itemNum, std::string_view wonTextmsg) {
    caseWon(caseTierWon);
    appear(wonTextmsg);
    if (auto* item = popup<WinItemMenuController>(WinItemMenuPrefab)) item->caseWon(caseTierWon, itemNum);
}

void WinEffectMenuController::wonCaseWithKey(state::CaseTier caseTierWon, int itemNum, std::string_view wonTextmsg) {
    caseWon(caseTierWon);
    appear(wonTextmsg);
    if (auto* item = popup<WinItemMenuController>(WinItemMenuPrefab)) item->caseAndKeyWon(caseTierWon, itemNum);
}

void WinEffectMenuController::wonKey(state::CaseTier caseTierWon, int itemNum, std::string_view wonTextmsg) {
    caseWon(caseTierWon);
    appear(wonTextmsg);
    if (auto* item = popup<WinItemMenuController>(WinItemMenuPrefab)) item->keyWon(caseTierWon, itemNum);
}

// Stickers carry no tier here, so the rays keep the colours they were set up with.
void WinEffectMenuController::wonSticker(const std::vector<int>& stickersWonList, std::string_view wonTextmsg) {
    appear(wonTextmsg);
    if (auto* grid = popup<WinStickersMenuController>(WinStickersMenuPrefab)) grid->stickersWon(stickersWonList);
}

void WinEffectMenuController::InAppOfferKeys(std::string_view wonTextmsg) {
    // Offers mix no single tier into the call, so the Epic rays are used as a fixed choice; the
    // refund below does the same.
    caseWon(state::CaseTier::Epic);
    appear(wonTextmsg);
    if (auto* item = popup<WinItemMenuController>(WinItemMenuPrefab)) item->keysOfferInApp();
}

void WinEffectMenuController::InAppOfferCasesAndKeys(std::string_view wonTextmsg) {
    caseWon(state::CaseTier::Epic);
    appear(wonTextmsg);
    if (auto* item = popup<WinItemMenuController>(WinItemMenuPrefab)) item->casesAndKeysOfferInApp();
}

void WinEffectMenuController::OldPlayerRefundCasesAndKeys(std::string_view wonTextmsg) {
    caseWon(state::CaseTier::Epic);
    appear(wonTextmsg);
    if (auto* item = popup<WinItemMenuController>(WinItemMenuPrefab)) item->casesAndKeysOldPlayerRefund();
}

void WinEffectMenuController::onUpdate() {
    // Scaled by the frame's length, so the speed does not depend on the frame rate: a frame of
    // 0.02 seconds turns the rays by 0.6 degrees, and 2.6 seconds by about 78.
    const float turn = kRaysDegreesPerSecond * time().delta();
    if (effectLine_Light)
        effectLine_Light->object().setLocalRotation(core::angleAxis(turn, {0, 0, 1}) *
                                                    effectLine_Light->object().localRotation());
    if (effectLine_Dark)
        effectLine_Dark->object().setLocalRotation(core::angleAxis(-turn, {0, 0, 1}) *
                                                   effectLine_Dark->object().localRotation());
}

} // namespace rewards::popups
