/*
 * Tracks which weapon number sits in which slot and mirrors that on the HUD strip. Changes go
 * through fill() and empty(), which keep the wielded flag, the current number and the slot's
 * visibility in step; the public methods decide when to call them and what to tell the carousel or
 * the player's event hub. The last deathmatch purchases, the game mode and the round outcome are
 * shared through GlobalVars. When the carousel's owner is gone, filling and emptying still work
 * and only the calls to the carousel are skipped.
 */
#include "match/RepresentPlayerInventory.h"

#include "match/GlobalFindObjects.h"
#include "match/WeaponCarousel.h"
#include "platform/core/EnumNames.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"
#include "platform/text/Markup.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"
#include "weapons/WeaponsOwnedData.h"

namespace match {
namespace {

using state::GlobalVars;

// How long pick-ups wait after a slot was emptied, so the weapon just thrown is not taken straight back.
constexpr float kPickUpLockSeconds = 0.5f;
// Seconds until each attempt to re-arm; an attempt that finds the heavy weapon already in hand
// changes nothing.
constexpr std::array kDeathmatchReArmDelays{0.5f, 1.0f, 1.5f};

// Inactive children are searched too, because fill() sets the icon while the slot may still be
// hidden.
void showIcon(scene::Object* slot, std::string_view icon) {
    if (!slot) return;
    if (auto* label = slot->getInChildren<ui::Text>(scene::Inactive::Include)) label->setText(text::literal(icon));
}

} // namespace

// A rented knife wins over the chosen one. The choice is an index into the owned list; a negative
// or too large index, or no owned data, falls back to the default name.
std::string RepresentPlayerInventory::knifeKindInUse() {
    auto* owned = weapons::WeaponsOwnedData::Instance();
    if (GlobalVars.rentedWeaponSelected == weapons::WeaponModel::Melee && owned)
        return std::string{core::nameOf(owned->weaponRented.subModelOfWeapon)};
    const int chosen = GlobalVars.weaponsChoosedToPlayWith[weapons::WeaponModel::Melee];
    if (owned && chosen >= 0 && chosen < static_cast<int>(owned->weaponsOwnedList.size()))
        return std::string{core::nameOf(owned->weaponsOwnedList[static_cast<std::size_t>(chosen)].subModelOfWeapon)};
    return "Bajonett";
}

// Numbers start at 1 and the array at 0: number 7 reads element 6, while 0 or a number past the
// end gives an empty name.
std::string RepresentPlayerInventory::spriteOf(int n) const {
    return n >= 1 && n <= static_cast<int>(weaponSprites.size()) ? weaponSprites[static_cast<std::size_t>(n - 1)] : "";
}

void RepresentPlayerInventory::onStart() { showIcon(MeleeInventorySlot.get(), knifeKindInUse()); }

// The knife maps to no slot here, so its slot is never hidden or shown by this method.
void RepresentPlayerInventory::showSlot(WeaponsType type, bool shown) {
    scene::Object* slot = type == WeaponsType::Pistol    ? PistolsInventorySlot.get()
                          : type == WeaponsType::Heavy   ? HeavyInventorySlot.get()
                          : type == WeaponsType::Grenade ? GrenadeInventorySlot.get()
                                                         : nullptr;
    if (slot) slot->setActive(shown);
}

// Overwrites whatever the slot held without throwing it; a caller that wants the old weapon in the
// world has to call ThrowOldWeapon() first. The grenade slot ignores n and holds kGrenadeNumber.
void RepresentPlayerInventory::fill(WeaponsType type, int n) {
    switch (type) {
    case WeaponsType::Pistol:
        _isPistolWielded = true;
        currentPistolWielded = n;
        showIcon(PistolsInventorySlot.get(), spriteOf(n));
        break;
    case WeaponsType::Heavy:
        _isHeavyWielded = true;
        currentHeavyWielded = n;
        showIcon(HeavyInventorySlot.get(), spriteOf(n));
        break;
    case WeaponsType::Grenade:
        _isGrenadeWielded = true;
        currentGrenadeWielded = kGrenadeNumber;
        showIcon(GrenadeInventorySlot.get(), spriteOf(kGrenadeNumber));
        break;
    case WeaponsType::Knife: return;
    }
    showSlot(type, true);
}

void RepresentPlayerInventory::fillSlotOf(int n) {
    if (isPistolNumber(n))
        fill(WeaponsType::Pistol, n);
    else if (isHeavyNumber(n))
        fill(WeaponsType::Heavy, n);
    else if (n == kGrenadeNumber)
        fill(WeaponsType::Grenade, n);
}

// Number 0 marks an empty slot. The knife cannot be removed.
void RepresentPlayerInventory::empty(WeaponsType type) {
    switch (type) {
    case WeaponsType::Pistol: _isPistolWielded = false, currentPistolWielded = 0; break;
    case WeaponsType::Heavy: _isHeavyWielded = false, currentHeavyWielded = 0; break;
    case WeaponsType::Grenade: _isGrenadeWielded = false, currentGrenadeWielded = 0; break;
    case WeaponsType::Knife: return;
    }
    showSlot(type, false);
}

// Returns true only if the weapon went into a free slot. While the pick-up lock runs it refuses
// without offering anything; with the slot taken, or for a number without a slot, it shows the
// change-weapon button and returns false. Holding pistol 3, a call with 5 offers 5 and keeps 3.
bool RepresentPlayerInventory::TryPickWeapon(int n) {
    if (isItemRemovedToSoon) return false;
    const auto offer = [&] {
        if (auto* switcher = carousel()) switcher->ChangeWeaponButtonActivate(true, n);
        return false;
    };
    if (isPistolNumber(n)) {
        if (_isPistolWielded) return offer();
        fill(WeaponsType::Pistol, n);
    } else if (isHeavyNumber(n)) {
        if (_isHeavyWielded) return offer();
        fill(WeaponsType::Heavy, n);
    } else if (n == kGrenadeNumber) {
        if (_isGrenadeWielded) return offer();
        fill(WeaponsType::Grenade, n);
    } else {
        return offer();
    }
    if (auto* switcher = carousel()) {
        switcher->ChangeWeaponButtonActivate(false, 0);
        switcher->UpdateWeaponSwitcher(n);
        switcher->fixSelectedWeapon();
    }
    return true;
}

void RepresentPlayerInventory::ExitingPickableWeapon() {
    if (auto* switcher = carousel()) switcher->ChangeWeaponButtonActivate(false, 0);
}

// The default has to be stored before the reset, which reads it. Filling the slot beforehand
// counts when ResetInventory() returns early for a survivor: the slot then holds n all the same.
void RepresentPlayerInventory::SetDefaultWeapon(int n) {
    fillSlotOf(n);
    defaultWeaponToSelect = n;
    ResetInventory();
}

void RepresentPlayerInventory::putDefaultBack() { fillSlotOf(defaultWeaponToSelect); }

void RepresentPlayerInventory::ResetInventory() {
    ExitingPickableWeapon();
    // A player who survived a defuse round keeps weapons, kit and purchase count; only the
    // change-weapon button has been hidden by now.
    if (GlobalVars.gameModeChoosed == "DefuseBomb" && GlobalVars.isPlayerAliveOnEndOfDefuseRound) return;
    weaponsBuyedNum = 0;
    GlobalVars.pistolWeaponTookWithSkin = "";
    GlobalVars.heavyWeaponTookWithSkin = "";
    GlobalVars.weaponsPickedUp = GlobalVars.weaponsPickedUpEmpty;
    GlobalVars.isDefuseKitBuyed = false;
    // Single-player deathmatch resets like the other modes: the three slots are emptied, then the
    // default returns. With default 2, the player is left with pistol 2 and the carousel is reset
    // to 2.
    if (GlobalVars.gameModeChoosed != "DeathMatch" || GlobalVars.isSinglePlayer) {
        for (const WeaponsType type : {WeaponsType::Pistol, WeaponsType::Heavy, WeaponsType::Grenade})
            empty(type);
        putDefaultBack();
        if (auto* switcher = carousel()) switcher->ResetWeaponSwitcher(defaultWeaponToSelect);
        return;
    }
    // Only the grenade needs emptying, as fill() overwrites the pistol and heavy slots with the
    // last purchases.
    empty(WeaponsType::Grenade);
    fill(WeaponsType::Pistol, GlobalVars.deathMatchLastBuyed_Pistol);
    fill(WeaponsType::Heavy, GlobalVars.deathMatchLastBuyed_Heavy);
    putDefaultBack();
    defaultWeaponToSelect = GlobalVars.deathMatchLastBuyed_Heavy;
}

void RepresentPlayerInventory::SelectNewWeapon(int n) {
    fillSlotOf(n);
    if (auto* switcher = carousel()) switcher->UpdateWeaponSwitcher(n);
}

// Throws the weapon that n would replace, not n itself, and leaves the slot's record alone. It has
// to run before the slot is filled: with pistol 3 held and 5 bought it throws 3, but after fill()
// it would find 5 there.
void RepresentPlayerInventory::ThrowOldWeapon(int n) {
    auto* switcher = carousel();
    if (!switcher) return;
    if (isPistolNumber(n) && _isPistolWielded)
        switcher->throwWeapon(currentPistolWielded);
    else if (isHeavyNumber(n) && _isHeavyWielded)
        switcher->throwWeapon(currentHeavyWielded);
    else if (n == kGrenadeNumber && _isGrenadeWielded)
        switcher->throwWeapon(currentGrenadeWielded);
}

// With this object's own isSinglePlayer set, the old weapon is thrown. Otherwise nothing is
// thrown, and in a deathmatch the purchase is saved as the weapon to respawn with.
void RepresentPlayerInventory::ThrowOldWeaponFromBuyMenu(int n) {
    if (isSinglePlayer) return ThrowOldWeapon(n);
    if (GlobalVars.gameModeChoosed != "DeathMatch" || GlobalVars.isSinglePlayer) return;
    if (isPistolNumber(n))
        GlobalVars.deathMatchLastBuyed_Pistol = n;
    else if (isHeavyNumber(n))
        GlobalVars.deathMatchLastBuyed_Heavy = n;
    GlobalVars.SaveGameData();
}

// The lock is set before the slot is emptied, so TryPickWeapon() never sees the free slot without
// it. For the knife only the lock takes effect.
void RepresentPlayerInventory::RemoveItemFromInventory(WeaponsType weaponTypeToRemove) {
    if (!hasObject()) return;
    isItemRemovedToSoon = true;
    callAfter("itemRemovedToSoonTimer", kPickUpLockSeconds, &RepresentPlayerInventory::itemRemovedToSoonTimer);
    empty(weaponTypeToRemove);
}

void RepresentPlayerInventory::SelectLastBuyedWeaponsDeathMatch() {
    for (const float delay : kDeathmatchReArmDelays)
        callAfter("selectWeaponsDeathmatch", delay, &RepresentPlayerInventory::selectWeaponsDeathmatch);
}

void RepresentPlayerInventory::selectWeaponsDeathmatch() {
    auto* hub = GlobalFindObjects::playerFPPlayerEventHandlerInst.get();
    // The weapon in hand is the test for success: once it is the last bought heavy one, later
    // attempts leave the slots alone.
    if (!hub || hub->CurrentWeaponIndex.get() == GlobalVars.deathMatchLastBuyed_Heavy) return;
    fill(WeaponsType::Pistol, GlobalVars.deathMatchLastBuyed_Pistol);
    fill(WeaponsType::Heavy, GlobalVars.deathMatchLastBuyed_Heavy);
    defaultWeaponToSelect = GlobalVars.deathMatchLastBuyed_Heavy;
    hub->SetWeapon.tryStart(defaultWeaponToSelect);
}

// Re-equips what the player carried, preferring the heavy weapon. With no pistol and heavy weapon
// 12, the pistol slot gets number 2 and 12 is selected; without a heavy weapon the pistol is.
void RepresentPlayerInventory::SelectOldWeaponsDefuse() {
    if (!_isPistolWielded) fill(WeaponsType::Pistol, 2);
    showIcon(PistolsInventorySlot.get(), spriteOf(currentPistolWielded));
    if (_isHeavyWielded) showIcon(HeavyInventorySlot.get(), spriteOf(currentHeavyWielded));
    const int weapon = _isHeavyWielded ? currentHeavyWielded : currentPistolWielded;
    // The carousel and the player's hands are told separately, since UpdateWeaponSwitcher() goes
    // to the HUD and SetWeapon to the event hub.
    if (auto* switcher = carousel()) switcher->UpdateWeaponSwitcher(weapon);
    if (auto* hub = GlobalFindObjects::playerFPPlayerEventHandlerInst.get()) hub->SetWeapon.tryStart(weapon);
}

} // namespace match
