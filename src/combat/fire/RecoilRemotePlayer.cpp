/*
 * Counts the shots of a burst in `bulletsFired` and hands the shooter one pattern per shot; each
 * physics step without an active `Attack` resets both the count and the pattern.
 */
#include "combat/fire/RecoilRemotePlayer.h"

#include "combat/fire/WeaponFireControl.h"
#include "platform/first_person/PlayerEventHub.h"

namespace combat {

void RecoilRemotePlayer::onCreate() {
    if (!WeaponShooterInst) WeaponShooterInst = object().get<WeaponFireControl>();
    if (!zr_PlayerEventHandlerInst) zr_PlayerEventHandlerInst = object().root().get<first_person::PlayerEventHub>();
}

void RecoilRemotePlayer::updateRecoil(float) {
    const int n = ++bulletsFired;
    // Past the list's end the last pattern stays: with 5 entries, shot 4 writes entry 4 and later
    // shots keep it.
    if (n >= static_cast<int>(afterBulletNumMakeTheSpreadTo.size()) || !WeaponShooterInst) return;
    WeaponShooterInst->setSpreadPattern(afterBulletNumMakeTheSpreadTo[static_cast<std::size_t>(n)]);
}

void RecoilRemotePlayer::stopAttackCalled() {
    bulletsFired = 0;
    if (WeaponShooterInst) WeaponShooterInst->setSpreadPattern({});
}

void RecoilRemotePlayer::onPhysicsStep() {
    if (zr_PlayerEventHandlerInst && !zr_PlayerEventHandlerInst->Attack.isActive()) stopAttackCalled();
}

} // namespace combat
