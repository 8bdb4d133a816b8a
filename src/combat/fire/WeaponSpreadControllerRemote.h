#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace first_person {
class PlayerEventHub;
}

// The spread of a weapon that another player holds, frame by frame: the same terms as the player's own weapons
// (`GunProperties`: moving, jumping, firing, the resting value, halved while crouching), with a shorter rhythm and none
// of the HUD, camera or walking duties. Degrees.
namespace combat {

class WeaponFireControl;

class WeaponSpreadControllerRemote : public scene::Behaviour {
public:
    core::Handle<first_person::PlayerEventHub> Player;
    core::Handle<WeaponFireControl> WeaponShooterInst;
    float defaultSpread = 0.5f;
    float defaultSpreadZoomed = 0;
    float maxSpreadWhenWalking = 2;
    float maxSpreadWhenJumping = 4;
    float maxSpreadWhenFiring = 1.5f;
    float maxSpreadWhenFiringZoomed = 0.5f;
    float crouchSpreadModifier = 0.5f;
    bool isPlayerFiring = false;
    float firingSpeadReached = 0;
    float jumpingFactor = 0;
    bool isZoomedAlready = false;

    void FireIsMade();

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;
    void answer(scene::Message& message) override {
        message.on("FireIsMade", [this] { FireIsMade(); });
    }

private:
    void findParts();
    scene::Routine firingSequence();

    scene::RoutineHandle jump_;
    scene::RoutineHandle firing_;
};

} // namespace combat
