/*
 * Gathers the jumping, firing and moving terms of a remote holder each frame and writes their
 * combined spread into the shooter. `FireIsMade` raises the firing term between frames and
 * `firingSequence` drops it; `onUpdate` only adjusts it when zooming begins.
 */
#include "combat/fire/WeaponSpreadControllerRemote.h"

#include "combat/fire/GunProperties.h"
#include "combat/fire/WeaponFireControl.h"
#include "platform/first_person/PlayerEventHub.h"

namespace combat {
namespace {

// A remote weapon's firing term lasts a little longer than its fire rate.
constexpr float kFiringTermRates = 1.15f;
// A remote jump's term dips deeper in the middle than the player's own.
constexpr float kJumpMiddleShare = 0.5f;

} // namespace

void WeaponSpreadControllerRemote::findParts() {
    if (!WeaponShooterInst) {
        WeaponShooterInst = object().get<WeaponFireControl>();
        // Done once, when the shooter is first found, so a later enable does not wipe the current
        // spread.
        if (WeaponShooterInst) WeaponShooterInst->ProjectileSpread = 0;
    }
    if (!Player) Player = object().root().get<first_person::PlayerEventHub>();
}

void WeaponSpreadControllerRemote::onStart() { findParts(); }

void WeaponSpreadControllerRemote::onEnable() { findParts(); }

void WeaponSpreadControllerRemote::onUpdate() {
    if (!WeaponShooterInst || !Player) return;
    const first_person::PlayerEventHub& hub = *Player;
    const bool zoomed = hub.Zoom.isActive();
    // `jump_` keeps a second sequence from starting while one runs; the term is cleared on landing
    // only once that sequence has ended.
    if (hub.Jump.isActive() && !jump_) {
        jump_ = startRoutine(GunProperties::jumpSequence(jumpingFactor, maxSpreadWhenJumping, kJumpMiddleShare, jump_));
        jumpingFactor = maxSpreadWhenJumping;
    } else if (!hub.Jump.isActive() && jumpingFactor != 0 && !jump_) {
        jumpingFactor = 0;
    }
    // Acts only on the frame zooming starts: a firing term of 1.5 becomes 0.5, while a resting one
    // takes the zoomed default.
    if (zoomed && !isZoomedAlready)
        firingSpeadReached = firingSpeadReached <= 0 ? defaultSpreadZoomed : maxSpreadWhenFiringZoomed;
    isZoomedAlready = zoomed;
    WeaponShooterInst->ProjectileSpread =
        GunProperties::spreadOf({.jumping = jumpingFactor,
                                 .firing = firingSpeadReached,
                                 .move = hub.InputMoveVector.get(),
                                 .maxWalking = maxSpreadWhenWalking,
                                 .resting = zoomed ? defaultSpreadZoomed : defaultSpread,
                                 .crouchFactor = hub.Crouch.isActive() ? crouchSpreadModifier : 1});
}

bool WeaponSpreadControllerRemote::isHolderZoomed() const { return Player && Player->Zoom.isActive(); }

scene::Routine WeaponSpreadControllerRemote::firingSequence() {
    // A rate of 0.1 holds the term for 0.115 s, so in steady fire the next shot restarts the wait
    // before it ends and the term stays up.
    co_await scene::seconds((WeaponShooterInst ? WeaponShooterInst->ProjectileFiringRate : 0.1f) * kFiringTermRates);
    isPlayerFiring = false;
    firingSpeadReached = 0;
    firing_ = nullptr;
}

} // namespace combat
