#pragma once

#include "platform/core/Math.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <string>

// A weapon lying on the ground for the taking: while the player stands in it, it asks the player's hands for its
// slot every physics step, and is taken the moment the slot is free; while the slot is taken the HUD offers the
// change-weapon button. Its record and skin go back into the hand with it.
namespace combat {

class WeaponPickable : public scene::Behaviour, public physics::TriggerListener {
public:
    int weaponNumInInventar = 0;
    bool isWeaponPistol = false;
    bool isWeaponHeavy = false;
    std::string skinOnThePickable;
    std::string weaponURLonThePickable;
    bool isTriggered = false;
    core::Handle<scene::Object> playerInst;
    // What online play announces of the pick-up; single-player play leaves them alone.
    int ID = 0;
    int AmmoInWeapon = 0;
    int AmmoInWeaponsMagazine = 0;
    std::string SkinName;
    std::string WeaponNameAndPath;

    void setSkinOnThePickable(const std::string& skinNameOnPickable, const std::string& wpnURL);

    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerStay(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

protected:
    void onStart() override { startRoutine(findPlayer()); }
    void onDestroy() override;

private:
    scene::Routine findPlayer();
    bool isPlayer(const physics::Collider& other) const;
};

} // namespace combat
