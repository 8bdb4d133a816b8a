#pragma once

#include "match/WeaponsType.h"
#include "platform/first_person/CallbackTimer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace first_person {
class PlayerEventHub;
}
namespace match {
class AI_DataClass_Component;
class RepresentPlayerInventory;
} // namespace match

// Puts weapons into the player's hands by their in-match number: it starts the hub's `SetWeapon`, keeps the HUD's
// slots up to date, writes the weapon's name into the statistics and the player's match record, and refills
// ammunition shortly after: the ammunition pick-up of the weapon's name is made where the player stands, once a
// second while the magazine stays empty. Pick-ups ask it for a free slot.
namespace combat {

struct BulletAmmoObject {
    std::string nameOfWeapon_theAmmoIs;
    scene::Template ammoGameObject;
};

class InstantiatePlayerWeapon : public scene::Behaviour {
public:
    core::Handle<match::RepresentPlayerInventory> InventoryRepresentationInst;
    core::Handle<first_person::PlayerEventHub> PlayerEventHandlerInst;
    int defaultWeaponIndex = 2;
    scene::Template GrenadeAmmoGameObject;
    core::Handle<match::AI_DataClass_Component> aiDataOfPlayer;
    std::vector<BulletAmmoObject> ammoObjectsArr;
    std::map<std::string, scene::Template, std::less<>> ammoObjectsDictionary;
    int lastWeaponIndex = 0;

    void InstantiateDeafaultWeapon();
    void WeaponToInstantiate(int weaponIndexToInstantiate);
    void WeaponToInstantiateFromScripts(int weaponIndexToInstantiate);
    bool TryPickWeapon(int weaponIndexToInstantiate);
    bool TryPickPistolWeaponWithSkin(int weaponIndexToInstantiate, const std::string& skinOfThePistol,
                                     const std::string& wpnURL);
    bool TryPickHeavyWeaponWithSkin(int weaponIndexToInstantiate, const std::string& skinOfTheHeavy,
                                    const std::string& wpnURL);
    bool TryPickBombC4() { return true; }
    void ExitingPickableWeapon();
    void ThrowOldWeapon(int weaponIndexToInstantiate);
    void WeaponThrowedAndEmpty(match::WeaponsType weaponTypeThrowed);
    void connectWeaponNumAndIndex(int weaponNum);
    static std::string returnWeaponNameFromIndex(int weaponNum);
    // The skin the player selected for a weapon of this name ("Knife" stands for the knife model in use), "" for none.
    static std::string findTheCurrentSkin(const std::string& weaponName);
    void refillWeapon() { GiveAmmo(); }
    void GiveAmmo();
    // Set the rounds of the weapon in hand: the loaded magazine to `AmmoInWeapon`, the loose stock to `AmmoInClip`.
    void SetAmmo(int AmmoInWeapon, int AmmoInClip);
    // Fills the magazine and the loose stock of the weapon in hand to their capacity, 0.2 s from now; not the knife.
    void SetMaxAmmo();

    // The knife's name in the match record: the kind in use.
    static std::string knifeNameInUse();

protected:
    void onCreate() override;
    void onStart() override;

private:
    scene::Routine fillToCapacity();
    bool takeIntoSlot(int number);
    void setWeapon(int number);
    void scheduleRefill(float delay);

    first_person::CallbackTimer refillTimer_;
};

} // namespace combat
