/*
 * Carries a weapon change through the hub's `SetWeapon` activity: the condition checks the index,
 * the start lowers the old weapon, and the stop switches to the new one. `current_` changes in
 * `activate`, so the hub's current-weapon values still describe the old weapon while the change
 * runs.
 */
#include "platform/first_person/WeaponSelector.h"

#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/scene/Object.h"

namespace first_person {

std::vector<WeaponViewModel*> WeaponSelector::weapons() const {
    std::vector<WeaponViewModel*> list;
    for (const scene::Object* child : object().children()) {
        // Children without a view model are skipped and take up no index. The list is built anew
        // for each call, so it follows children that come and go.
        if (auto* weapon = child->get<WeaponViewModel>()) list.push_back(weapon);
    }
    return list;
}

int WeaponSelector::weaponCount() const { return static_cast<int>(weapons().size()); }

WeaponViewModel* WeaponSelector::weaponAt(int index) const {
    const std::vector<WeaponViewModel*> list = weapons();
    // With three weapons, index 3 gives list[2], while 0 and 4 give null.
    return index >= 1 && index <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index - 1)] : nullptr;
}

void WeaponSelector::onEnable() {
    hub_ = PlayerEventHub::of(object());
    if (!hub_) return;
    PlayerEventHub& hub = *hub_;
    hub.SetWeapon.setDuration(SetWeaponDuration);
    hub.SetWeapon.addStartCondition(this, [this] { return canSetWeapon(); });
    hub.SetWeapon.started.subscribe(this, [this] { onStartSetWeapon(); });
    hub.SetWeapon.stopped.subscribe(this, [this] { onStopSetWeapon(); });
    hub.CurrentWeaponIndex.provide(this, [this] { return current_; });
    hub.CurrentWeaponName.provide(this, [this] {
        const WeaponViewModel* weapon = currentWeapon();
        return weapon ? weapon->object().name() : std::string{};
    });
    hub.CurrentWeaponWielded.provide(this, [this] {
        const WeaponViewModel* weapon = currentWeapon();
        return weapon && weapon->isWielded();
    });
    hub.CurrentWeaponType.provide(this, [this] {
        const WeaponViewModel* weapon = currentWeapon();
        return weapon ? weapon->weaponType : 0;
    });
    hub.CurrentWeaponGrip.provide(this, [this] {
        const WeaponViewModel* weapon = currentWeapon();
        return weapon ? weapon->grip : 0;
    });
    hub.AutoReload.answer(this, [this] {
        const WeaponViewModel* weapon = currentWeapon();
        // Automatic reloading goes through `tryStart`, so the answer is true only if the reload
        // really started.
        return ReloadAutomatically && weapon && !weapon->isMelee && hub_ && hub_->Reload.tryStart();
    });
}

void WeaponSelector::onDisable() {
    // The timer's callback uses this object, so it must not fire after the selector is disabled.
    refreshTimer_.cancel();
    if (hub_) hub_->unregister(this);
}

bool WeaponSelector::canSetWeapon() {
    const int wanted = hub_->SetWeapon.requested().value_or(0);
    // Index 0 is allowed and puts the weapon away. With three weapons and 2 in hand, 0, 1 and 3
    // pass, while 2 and 4 are refused, and a running reload refuses them all.
    return wanted >= 0 && wanted != current_ && wanted <= weaponCount() && !hub_->Reload.isActive();
}

void WeaponSelector::onStartSetWeapon() {
    PlayerEventHub& hub = *hub_;
    refreshTimer_.cancel();
    const WeaponViewModel* next = weaponAt(hub.SetWeapon.argument().value_or(0));
    // A change to a melee weapon leaves the three activities alone; a change to no weapon stops
    // them.
    if (!(next && next->isMelee)) {
        hub.Reload.stop(SetWeaponDuration + SetWeaponReloadSleepDuration);
        hub.Zoom.stop(SetWeaponZoomSleepDuration + SetWeaponDuration);
        hub.Attack.stop(SetWeaponAttackSleepDuration + SetWeaponDuration);
    }
    // `current_` still names the old weapon here, so this lowers the one being put away.
    if (WeaponViewModel* weapon = currentWeapon()) weapon->UnWield();
}

void WeaponSelector::onStopSetWeapon() {
    activate(hub_->SetWeapon.argument().value_or(0));
    // The weapon is looked up when the timer fires, so the refresh reaches whichever is in hand by
    // then.
    refreshTimer_.start(*this, SetWeaponRefreshStatesDelay, [this] {
        if (WeaponViewModel* weapon = currentWeapon()) weapon->refresh();
    });
}

void WeaponSelector::activate(int index) {
    for (WeaponViewModel* weapon : weapons()) {
        // The old weapon may still be on its way down: with the default times, 0.1 s of a 0.25 s
        // lowering leaves it at 0.4. It is no longer wielding, so it is switched off here without
        // waiting.
        if (weapon != weaponAt(index) && weapon->object().isActiveSelf() && !weapon->isWielding())
            weapon->object().setActive(false);
    }
    // An index without a weapon is stored as 0, so `current_` names a weapon or none.
    current_ = weaponAt(index) ? index : 0;
    if (WeaponViewModel* weapon = currentWeapon()) {
        // Switched off and on, so that the weapon's look is rebuilt from the record in use.
        weapon->object().setActive(false);
        weapon->object().setActive(true);
        weapon->Wield();
    }
}

} // namespace first_person
