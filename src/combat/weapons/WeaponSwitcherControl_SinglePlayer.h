#pragma once

#include "match/WeaponCarousel.h"
#include "match/WeaponsType.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"

#include <vector>

namespace match {
class RepresentPlayerInventory;
}
namespace ui {
class Text;
}

// The weapon carousel of the HUD: the previous, current and next weapon of the ring knife -> pistol -> heavy ->
// grenade, switched by a swipe (or the keys' next and previous), a drop button that throws the pistol or heavy weapon
// in hand, and a change-weapon button offered while the player stands on a weapon whose slot is taken. A re-equip
// check repeats the selection a few frames later, so a switch the hands refused at that moment still happens. Its text
// tells the battle points one kill with the weapon in hand earns.
namespace combat {

class InstantiatePlayerWeapon;

class WeaponSwitcherControl_SinglePlayer : public scene::Behaviour, public match::WeaponCarousel {
public:
    core::Handle<match::RepresentPlayerInventory> PlayerInventoryInst;
    core::Handle<InstantiatePlayerWeapon> InstantiatePlayerWeaponInst;
    core::Handle<ui::Text> prevWeaponImageInst, currWeaponImageInst, nextWeaponImageInst;
    core::Handle<scene::Object> dropButtonInst;
    core::Handle<scene::Object> ChangeWeaponButtonInst;
    core::Handle<ui::Text> WeaponToPickImage;
    core::Handle<ui::Text> currentWeaponBP_txt;
    std::vector<scene::Template> weaponsToDrop; // The thrown weapon of number n at n - 1.
    int weaponNumToPick = 0;
    match::WeaponsType previousWeaponType = match::WeaponsType::Knife;
    match::WeaponsType nextWeaponType = match::WeaponsType::Knife;
    int selectedWeaponNum = 1;
    bool checkIfWeaponIsSelectedProperly = false;
    int counterForSelectedProperly = 0;
    core::Handle<scene::Object> playerInst;

    void ChangeWeaponButtonActivate(bool val, int weaponNumToPick) override;
    void UpdateWeaponSwitcher(int newWeaponToSelect) override;
    void fixSelectedWeapon() override;
    void ResetWeaponSwitcher(int defaultWeaponToSelect) override;
    void throwWeapon(int weaponNum) override;

    // A swipe that ended at this horizontal position (0..1, rest 0.5).
    void dragFinished(float position);
    void selectSlot(match::WeaponsType slot);
    void selectNext() { dragFinished(1); }
    void selectPrevious() { dragFinished(0); }
    void dropSelectedWeapon();
    void changeWeaponWithPickUp();
    // Shows the three weapons and the drop button for the selection as it stands.
    void showImages();

protected:
    void onStart() override;
    void onEnable() override { fixSelectedWeapon(); }
    void onUpdate() override;

private:
    bool playerIsAlive() const;
    std::string iconOf(int number) const;
    int numberIn(match::WeaponsType slot) const;
    void equipBest();
    void showBattlePoints();

    std::string previousIcon_, nextIcon_;
    float shownBattlePoints_ = -1; // The text is written again only when the figure changes.
};

} // namespace combat
