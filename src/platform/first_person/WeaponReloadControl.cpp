/*
 * Ties one weapon's reload to the hub's `Reload` activity: a condition gates the start, the start
 * sets the length and plays the sound, and the stop asks for the refill. The registrations last
 * from enable to disable, under this object as their owner.
 */
#include "platform/first_person/WeaponReloadControl.h"

#include "platform/audio/AudioSource.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace first_person {

void WeaponReloadControl::onCreate() { m_Weapon = object().get<WeaponViewModel>(); }

void WeaponReloadControl::onEnable() {
    m_Player = PlayerEventHub::of(object());
    if (!m_Player) return;
    PlayerEventHub& hub = *m_Player;
    // The lambdas call virtual methods, so an override in a derived class takes effect without
    // registering again.
    hub.Reload.addStartCondition(this, [this] { return CanStart_Reload(); });
    hub.Reload.started.subscribe(this, [this] { OnStart_Reload(); });
    hub.Reload.stopped.subscribe(this, [this] { OnStop_Reload(); });
    hub.CurrentWeaponReloadDuration.provide(this, [this] { return ReloadDuration; });
}

void WeaponReloadControl::onDisable() {
    if (m_Player) m_Player->unregister(this);
}

bool WeaponReloadControl::CanStart_Reload() {
    if (!m_Player) return false;
    PlayerEventHub& hub = *m_Player;
    if (!hub.CurrentWeaponWielded.get(false)) return false;
    const int max = hub.CurrentWeaponMaxAmmoCount.get(0);
    // A maximum of 0 skips the full-magazine test. With a maximum of 30, 30 rounds refuse a
    // reload, while 29 allow it if a clip is left.
    return (max == 0 || hub.CurrentWeaponAmmoCount.get(0) != max) && hub.CurrentWeaponClipCount.get(0) > 0;
}

void WeaponReloadControl::OnStart_Reload() {
    if (!m_Player) return;
    m_Player->Reload.setRunningDuration(ReloadDuration);
    if (SoundReload) {
        if (auto* audio = object().getInChildren<audio::AudioSource>()) {
            // The pitch follows the time scale, so in slowed time the sound slows too.
            audio->pitch = time().scale();
            audio->playOneShot(SoundReload);
        }
    }
}

void WeaponReloadControl::OnStop_Reload() {
    if (m_Player && !skipRefill) m_Player->RefillCurrentWeapon.tryIt();
}

} // namespace first_person
