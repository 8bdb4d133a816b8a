/*
 * Does the silencer's swap by being enabled and disabled, with no messages, on the fire control of
 * fireControlObject itself.
 */
#include "weapons/SilencerAttachableRemotePlayerController.h"

#include "platform/scene/Object.h"
#include "weapons/FirstPersonLinks.h"

namespace weapons {

void SilencerAttachableRemotePlayerController::apply(const audio::SoundClipRef& sound, bool flashShown) {
    auto* fire = fireControlObject ? fireControlObject->get<WeaponFireControlFields>() : nullptr;
    if (!fire) return;
    fire->SoundFire = sound;
    // Reached only with a fire control; without one, muzzleObj keeps its state too.
    if (muzzleObj) muzzleObj->setActive(flashShown);
}

void SilencerAttachableRemotePlayerController::onEnable() { apply(silencedSound, false); }
void SilencerAttachableRemotePlayerController::onDisable() { apply(originalSound, true); }

} // namespace weapons
