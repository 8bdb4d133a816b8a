#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Behaviour.h"

namespace weapons {

class WeaponFireControlFields;

// The silencer on another player's weapon: it silences the weapon while it is shown, and gives back the plain shot
// and the muzzle flash when it is hidden.
class SilencerAttachableRemotePlayerController : public scene::Behaviour {
public:
    audio::SoundClipRef originalSound;
    audio::SoundClipRef silencedSound;
    core::Handle<scene::Object> muzzleObj;
    core::Handle<scene::Object> fireControlObject; // The object whose WeaponFireControlFields are that weapon's.

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void apply(const audio::SoundClipRef& sound, bool flashShown);
};

} // namespace weapons
