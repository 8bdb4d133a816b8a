#pragma once

#include "platform/first_person/CallbackTimer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"
#include "weapons/FirstPersonLinks.h"

// On a thrown weapon: about a second after it left the hand (once the player is registered) it is replaced by the
// weapon's pick-up, half a metre above where it lay, dressed with the record and skin it carried. A thrown weapon
// goes under "DroppedWeaponsHolder", so a round's clean-up finds it.
//
// In online play only the device with authority makes the pick-up; it gives it an id of its own
// (`GenerateUniqueID`), the ammunition and the skin, and announces it on the global event bus ("RegisterPickupOnScene"
// with the pick-up, "TransmitPickUpItem" with its template path, transform, the player's root, id, rounds, skin and
// record) for whatever carries it to the other players.
namespace combat {

class zr_Remover_modified : public scene::Behaviour, public weapons::PickupRemoverFields {
public:
    core::Handle<scene::Object> playerInst;
    float LifeTime = 1;
    scene::Template InstantiateGameObjectOnRemove;
    int ammoInTheWeapon = 0;
    int ammoInTheWeaponsMagazine = 0;

protected:
    void onStart() override { startRoutine(waitForPlayer()); }
    void onDisable() override { timer_.cancel(); }

private:
    scene::Routine waitForPlayer();
    void replace();

    first_person::CallbackTimer timer_;
};

} // namespace combat
