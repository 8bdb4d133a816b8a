#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Behaviour.h"

namespace weapons {

// The silencer on a first-person weapon: while the dresser has it on, the weapon fires its silenced sound and shows
// no muzzle flash. Without a fire control above its holder it does nothing.
class SilencerAttachableController : public scene::Behaviour {
public:
    audio::SoundClipRef originalSound;
    audio::SoundClipRef silencedSound;
    core::Handle<scene::Object> WeaponHolderObject;

    void activateAttachable();
    void deActivateAttachable();

protected:
    void answer(scene::Message& message) override;

private:
    void apply(const audio::SoundClipRef& sound, bool flashShown);
};

} // namespace weapons
