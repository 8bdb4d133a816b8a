#pragma once

#include "combat/fire/SpreadTerms.h"
#include "platform/scene/Object.h"

namespace first_person {
class PlayerEventHub;
}

// The spread of a weapon that another player holds, frame by frame: the same terms as the player's own weapons
// (`GunProperties`: moving, jumping, firing, the resting value, halved while crouching), with a shorter rhythm and none
// of the HUD, camera or walking duties. Degrees.
namespace combat {

class WeaponFireControl;

class WeaponSpreadControllerRemote : public SpreadTerms {
public:
    core::Handle<first_person::PlayerEventHub> Player;
    core::Handle<WeaponFireControl> WeaponShooterInst;
    bool isZoomedAlready = false;

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;
    bool isHolderZoomed() const override;
    scene::Routine firingSequence() override;

private:
    void findParts();

    scene::RoutineHandle jump_;
};

} // namespace combat
