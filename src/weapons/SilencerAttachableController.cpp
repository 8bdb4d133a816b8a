/*
 * Swaps the shot sound and muzzle flash on the fire control that is found from WeaponHolderObject
 * upwards, when the two attachable messages arrive.
 */
#include "weapons/SilencerAttachableController.h"

#include "platform/scene/Object.h"
#include "weapons/FirstPersonLinks.h"

namespace weapons {

void SilencerAttachableController::apply(const audio::SoundClipRef& sound, bool flashShown) {
    auto* fire = WeaponHolderObject ? WeaponHolderObject->getInParents<WeaponFireControlFields>() : nullptr;
    if (!fire) return;
    // The sound is set even on a weapon with no MuzzleFlash object.
    fire->SoundFire = sound;
    if (fire->MuzzleFlash) fire->MuzzleFlash->setActive(flashShown);
}

void SilencerAttachableController::activateAttachable() { apply(silencedSound, false); }
void SilencerAttachableController::deActivateAttachable() { apply(originalSound, true); }

// These names must match the ones that dressAttachables sends, or the silencer's state stops
// following the dressing.
void SilencerAttachableController::answer(scene::Message& message) {
    message.on("activateAttachable", this, &SilencerAttachableController::activateAttachable);
    message.on("deActivateAttachable", this, &SilencerAttachableController::deActivateAttachable);
}

} // namespace weapons
