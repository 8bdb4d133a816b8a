#pragma once

#include "platform/core/Event.h"
#include "platform/first_person/CallbackTimer.h"
#include "platform/scene/Behaviour.h"

#include <vector>

// Chooses the weapon in hand. Its weapons are the `WeaponViewModel`s among the children of its object, in child order:
// weapon index n is child n - 1, and index 0 means none, so the game can order them by its weapon numbers. It answers
// the hub's `SetWeapon` activity: a start (with the index) puts the current weapon away and pauses reloading, scoping
// and attacking; the stop wields the new weapon. It provides the hub's current-weapon values.
namespace first_person {

class PlayerEventHub;
class WeaponViewModel;

class WeaponSelector : public scene::Behaviour {
public:
    float SetWeaponDuration = 0.1f;
    float SetWeaponReloadSleepDuration = 0.3f;
    float SetWeaponZoomSleepDuration = 0.3f;
    float SetWeaponAttackSleepDuration = 0.3f;
    float SetWeaponRefreshStatesDelay = 0.5f;
    bool isLocalPlayer = true;
    bool ReloadAutomatically = true;

    int weaponCount() const;
    WeaponViewModel* weaponAt(int index) const; // Null for 0 or past the end.
    int currentIndex() const { return current_; }
    WeaponViewModel* currentWeapon() const { return weaponAt(current_); }

    // Wields at once, as a scene's start does; the SetWeapon activity is the way in play.
    void activate(int index);

protected:
    void onEnable() override;
    void onDisable() override;

    virtual bool canSetWeapon();
    virtual void onStartSetWeapon();
    virtual void onStopSetWeapon();

private:
    std::vector<WeaponViewModel*> weapons() const;

    core::Handle<PlayerEventHub> hub_;
    int current_ = 0;
    CallbackTimer refreshTimer_;
};

} // namespace first_person
