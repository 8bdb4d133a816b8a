#pragma once

#include "match/WeaponsType.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

// The player's four in-match slots (knife always, one pistol, one heavy weapon, one grenade) and the HUD strip that
// shows them, one slot object each with the held weapon's icon. It decides whether a weapon lying on the ground can
// be taken, fills a slot on a purchase, pick-up or default, empties one on a drop or a used-up grenade, hands the
// weapon a new one replaces to the carousel to throw, and resets the slots at each respawn.
//
// Numbers are in-match weapon numbers (1 knife, 2-6 pistols, 7-22 heavy, 23 grenade); `weaponSprites` holds the icon
// of number n at n - 1, as the icon's name.
namespace match {

class WeaponCarousel;

class RepresentPlayerInventory : public scene::Behaviour {
public:
    core::Handle<scene::Object> MeleeInventorySlot;
    core::Handle<scene::Object> PistolsInventorySlot;
    core::Handle<scene::Object> HeavyInventorySlot;
    core::Handle<scene::Object> GrenadeInventorySlot;
    std::vector<std::string> weaponSprites;
    WeaponCarousel* WeaponSwitcherInst_SinglePlayer = nullptr; // A behaviour of the same HUD.
    core::Handle<scene::Behaviour> carouselOwner;
    bool isSinglePlayer = true;
    int currentPistolWielded = 0;
    int currentHeavyWielded = 0;
    int currentGrenadeWielded = 0;
    int defaultWeaponToSelect = 1;
    bool isItemRemovedToSoon = false;
    int weaponsBuyedNum = 0; // The buy menu's purchase count of this life.

    bool isPistolWielded() const { return _isPistolWielded; }
    bool isHeavyWielded() const { return _isHeavyWielded; }
    bool isGrenadeWielded() const { return _isGrenadeWielded; }

    // The icon of a number, "" outside the array.
    std::string spriteOf(int n) const;

    bool TryPickWeapon(int n);
    void ExitingPickableWeapon();
    void SetDefaultWeapon(int n);
    void ResetInventory();
    void SelectNewWeapon(int n);
    void ThrowOldWeapon(int n);
    void ThrowOldWeaponFromBuyMenu(int n);
    void ThrowWeaponOnDeath() {}
    void RemoveItemFromInventory(WeaponsType weaponTypeToRemove);
    void SelectLastBuyedWeaponsDeathMatch();
    void SelectOldWeaponsDefuse();

    // The knife kind whose silhouette the melee slot shows.
    static std::string knifeKindInUse();

protected:
    void onStart() override;

private:
    WeaponCarousel* carousel() const { return carouselOwner ? WeaponSwitcherInst_SinglePlayer : nullptr; }
    void fill(WeaponsType type, int n);
    void fillSlotOf(int n); // Pistol, heavy weapon or grenade; other numbers have no slot to fill.
    void empty(WeaponsType type);
    void showSlot(WeaponsType type, bool shown);
    void putDefaultBack();
    void itemRemovedToSoonTimer() { isItemRemovedToSoon = false; }
    void selectWeaponsDeathmatch();

    bool _isPistolWielded = false;
    bool _isHeavyWielded = false;
    bool _isGrenadeWielded = false;
};

} // namespace match
