#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Behaviour.h"

// A weapon's answer to the player's `Reload` activity, on the weapon's object beside its view model. While the weapon
// is in hand it decides whether a reload may start, starts it (the activity then lasts `ReloadDuration`, and the
// reload sound plays), and at its end moves carried rounds into the magazine through the hub's
// `RefillCurrentWeapon`. The game's reloaders derive from it for their motions and inspections.
namespace first_person {

class PlayerEventHub;
class WeaponViewModel;

class WeaponReloadControl : public scene::Behaviour {
public:
    float ReloadDuration = 2;
    audio::SoundClipRef SoundReload;

    // Set when the refill at the end of a reload is to be skipped.
    bool skipRefill = false;

    virtual bool CanStart_Reload();
    virtual void OnStart_Reload();
    virtual void OnStop_Reload();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    core::Handle<WeaponViewModel> m_Weapon;
    core::Handle<PlayerEventHub> m_Player;
};

} // namespace first_person
