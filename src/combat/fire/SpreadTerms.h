#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"

// What a weapon's spread is made of, for the player's own weapons (`GunProperties`) and for those another player
// holds (`WeaponSpreadControllerRemote`): the tuning in degrees, the jumping and firing terms raised now, and the
// shot ("FireIsMade") that raises the firing term to its maximum, or to the zoomed maximum while the holder looks
// through a scope. Each owner says whether its holder is zoomed and how its firing term falls back.
namespace combat {

class SpreadTerms : public scene::Behaviour {
public:
    float defaultSpread = 0.5f;
    float defaultSpreadZoomed = 0;
    float maxSpreadWhenWalking = 2;
    float maxSpreadWhenJumping = 4;
    float maxSpreadWhenFiring = 1.5f;
    float maxSpreadWhenFiringZoomed = 0.5f;
    float crouchSpreadModifier = 0.5f;

    float firingSpeadReached = 0;
    float jumpingFactor = 0;
    bool isPlayerFiring = false;

    void FireIsMade();

protected:
    void answer(scene::Message& message) override;
    virtual bool isHolderZoomed() const = 0;
    // Lowers the firing term after a shot; it ends by clearing `isPlayerFiring`, the term and `firing_`.
    virtual scene::Routine firingSequence() = 0;

    scene::RoutineHandle firing_;
};

} // namespace combat
