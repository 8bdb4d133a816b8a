/*
 * Gates a reload, plays it and leaves the weapon in a clean pose afterwards. CanStart_Reload
 * either allows the reload or turns the request into an inspection. OnStart_Reload sets the
 * "Reload" state and puts the first entry of motion on m_Timer, and from there runStep does one
 * entry and schedules the next. The two states "Reload" and "Reload2" carry the progress: steps
 * test them, so clearing them in OnStop_Reload is what halts a motion under way.
 */
#include "combat/weapons/zr_FPWeaponReloader.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using Step = zr_FPWeaponReloader::Step;

constexpr core::Vec3 kKickPosition{0, 0.05f, 0};
constexpr core::Vec3 kSnapPosition{0, 0, -0.05f};
constexpr core::Vec3 kSnapRotation{5, 0, 0};

} // namespace

// Each delay counts from the step before, not from the start: the kicks come at 0.4 s and 0.8 s,
// the switch at 0.95 s, the snap at 1.3 s and the end at 1.4 s. The second kick does not need an
// active weapon object, but the switch after it does.
std::vector<zr_FPWeaponReloader::Timed> zr_FPWeaponReloader::rifleMotion() {
    return {
        {0.4f, Step::Kick}, {0.4f, Step::Kick, false}, {0.15f, Step::Switch}, {0.35f, Step::Snap}, {0.1f, Step::End}};
}

std::vector<zr_FPWeaponReloader::Timed> zr_FPWeaponReloader::shotgunMotion() {
    return {{0.18f, Step::Kick},
            {0.22f, Step::KickUntested},
            {0.22f, Step::KickUntested},
            {0.22f, Step::KickUntested},
            {0.15f, Step::Switch},
            {0.35f, Step::Snap},
            {0.1f, Step::End}};
}

std::vector<zr_FPWeaponReloader::Timed> zr_FPWeaponReloader::pistolMotion() {
    return {{0.4f, Step::Kick}, {0.15f, Step::Switch}, {0.35f, Step::Snap}, {0.1f, Step::End}};
}

void zr_FPWeaponReloader::inspect() {
    const int count = static_cast<int>(AnimationsInspectArr.size());
    // With no animations the bound is still 1, so the range is not empty. The number drawn here
    // only picks the sound.
    const int drawn = core::random().range(0, std::max(count, 1));
    // A sound list shorter than the animations has no sound for the drawn one; it plays silent.
    if (auto* audio = object().get<audio::AudioSource>(); audio && drawn < static_cast<int>(AudioInspectArr.size())) {
        audio->pitch = time().scale();
        audio->playOneShot(AudioInspectArr[static_cast<std::size_t>(drawn)]);
    }
    if (m_Weapon) m_Weapon->Kick({0, 0.01f, 0}, {0, 0, 25});
}

bool zr_FPWeaponReloader::CanStart_Reload() {
    if (!m_Player || !m_Player->CurrentWeaponWielded.get()) return false;
    const int max = m_Player->CurrentWeaponMaxAmmoCount.get();
    const int loaded = m_Player->CurrentWeaponAmmoCount.get();
    // A maximum of 0 counts as having room. With 12 of 30 loaded and a clip count of 0, or with 30
    // of 30, the weapon is inspected instead.
    if ((max == 0 || loaded != max) && m_Player->CurrentWeaponClipCount.get() > 0) return true;
    inspect();
    return false;
}

void zr_FPWeaponReloader::OnStart_Reload() {
    if (checksWeaponFirst && (!m_Weapon || &m_Weapon->object() != &object())) return;
    // A motion still running on the timer blocks a second start before any state or sound is
    // touched.
    if (m_Timer.isActive()) return;
    WeaponReloadControl::OnStart_Reload();
    if (m_Weapon) {
        m_Weapon->setState("Reload", true);
        m_Weapon->refresh();
    }
    if (auto* audio = object().get<audio::AudioSource>()) {
        audio->pitch = time().scale();
        audio->playOneShot("weapons/reload");
    }
    if (!motion.empty()) m_Timer.start(*this, motion.front().delay, [this] { runStep(0); });
}

void zr_FPWeaponReloader::OnStop_Reload() {
    // An interrupted reload leaves no reload pose behind, so the scope and the next reload are free.
    skipRefill = state::GlobalVars.isWeaponForcedStopReloading;
    WeaponReloadControl::OnStop_Reload();
    if (m_Weapon) {
        m_Weapon->setState("Reload", false);
        m_Weapon->setState("Reload2", false);
        m_Weapon->refresh();
    }
}

void zr_FPWeaponReloader::runStep(std::size_t index) {
    // Returning from here or from a case schedules nothing and so ends the motion; only a break
    // reaches the timer below.
    if (!m_Weapon || index >= motion.size()) return;
    first_person::WeaponViewModel& weapon = *m_Weapon;
    const Timed& timed = motion[index];
    const bool active = weapon.object().isActive();
    switch (timed.step) {
    case Step::Kick:
        if ((timed.needsActive && !active) || !weapon.stateEnabled("Reload")) return;
        weapon.Kick(kKickPosition, {});
        break;
    case Step::KickUntested: weapon.Kick(kKickPosition, {}); break;
    case Step::Switch:
        if (!active || !weapon.stateEnabled("Reload")) return;
        // "Reload" gives way to "Reload2", which the snap tests and the end clears.
        weapon.setState("Reload", false);
        weapon.setState("Reload2", true);
        weapon.rotationOffset.z = 0;
        weapon.refresh();
        break;
    case Step::Snap:
        if (!active || !weapon.stateEnabled("Reload2")) return;
        weapon.Kick(kSnapPosition, kSnapRotation);
        break;
    case Step::End:
        weapon.setState("Reload2", false);
        weapon.refresh();
        return;
    }
    if (index + 1 < motion.size()) m_Timer.start(*this, motion[index + 1].delay, [this, index] { runStep(index + 1); });
}

} // namespace combat
