/*
 * Sets up the hub's shared members and finds the hub from any object of the player. The
 * activities_ array points at the hub's own members, and name lookup, the frame update and
 * unregister all walk it. Parts bind callbacks under their own pointer, which unregister uses to
 * remove them in one call.
 */
#include "platform/first_person/PlayerEventHub.h"

#include "platform/scene/Object.h"

namespace first_person {

// An activity missing from this list would not be found by name, updated or unbound, and the array
// size in the header has to match the count. The kept values give readers an answer before
// anything else is written.
PlayerEventHub::PlayerEventHub()
    : activities_{&Attack, &Reload, &Zoom, &Crouch, &Run, &Jump, &Dead, &SetWeapon, &Climb, &Interact, &OutOfControl} {
    InputMoveVector.keep({});
    InputAllowGameplay.keep(true);
    IsFirstPerson.keep(true);
    IsLocal.keep(true);
}

// The root's own hub wins; one on a child, even an inactive child, is looked for only when the
// root has none.
PlayerEventHub* PlayerEventHub::of(const scene::Object& object) {
    const scene::Object* root = &object;
    while (root->parent())
        root = root->parent();
    if (auto* hub = root->get<PlayerEventHub>()) return hub;
    return root->getInChildren<PlayerEventHub>(scene::Inactive::Include);
}

HubActivity* PlayerEventHub::activity(std::string_view name) {
    for (HubActivity* candidate : activities_) {
        if (candidate->name() == name) return candidate;
    }
    return nullptr;
}

void PlayerEventHub::unregister(const core::Tracked* part) {
    for (HubActivity* candidate : activities_) {
        candidate->removeConditions(part);
        candidate->started.unsubscribe(part);
        candidate->stopped.unsubscribe(part);
    }
    // The values are grouped by type because a braced list in a range-for needs a single element
    // type.
    for (auto* value : {&Rotation, &InputMoveVector})
        value->stopProviding(part);
    for (auto* value : {&Position, &Velocity, &LookPoint, &HeadLookDirection})
        value->stopProviding(part);
    for (auto* value : {&BodyYaw, &Health, &Armor, &CurrentWeaponReloadDuration})
        value->stopProviding(part);
    for (auto* value : {&CurrentWeaponIndex, &CurrentWeaponType, &CurrentWeaponGrip, &CurrentWeaponAmmoCount,
                        &CurrentWeaponMaxAmmoCount, &CurrentWeaponClipCount})
        value->stopProviding(part);
    CurrentWeaponName.stopProviding(part);
    CurrentWeaponWielded.stopProviding(part);
    HUDDamageFlash.unsubscribe(part);
    HeadImpact.unsubscribe(part);
    ForceImpact.unsubscribe(part);
    Stop.unsubscribe(part);
    FallImpact.unsubscribe(part);
    HUDText.unsubscribe(part);
    for (HubAttempt* attempt : {&DepleteAmmo, &RefillCurrentWeapon, &AutoReload})
        attempt->stopAnswering(part);
}

void PlayerEventHub::onUpdate() {
    for (HubActivity* candidate : activities_)
        candidate->update();
}

} // namespace first_person
