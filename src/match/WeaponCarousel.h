#pragma once

// What the player's in-match slots ask of the weapon carousel on the HUD: to follow a selection, to offer or hide the
// change-weapon button for a weapon lying under the player, to throw a weapon into the world and to re-equip.
namespace match {

class WeaponCarousel {
public:
    virtual void ChangeWeaponButtonActivate(bool val, int weaponNumToPick) = 0;
    virtual void UpdateWeaponSwitcher(int newWeaponToSelect) = 0;
    virtual void fixSelectedWeapon() = 0;
    virtual void ResetWeaponSwitcher(int defaultWeaponToSelect) = 0;
    virtual void throwWeapon(int weaponNum) = 0;

protected:
    ~WeaponCarousel() = default;
};

} // namespace match
