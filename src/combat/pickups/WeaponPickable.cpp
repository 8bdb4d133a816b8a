/*
 * Hands a lying weapon to the player who stands in its trigger. A routine first finds the player,
 * and until then contacts are ignored. Each contact step then offers the slot to the player's
 * InstantiatePlayerWeapon, while `isTriggered` remembers that an offer is open so that leaving or
 * destruction can withdraw it.
 */
#include "combat/pickups/WeaponPickable.h"

#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {

scene::Routine WeaponPickable::findPlayer() {
    co_await scene::until([this] {
        if (auto* hub = scene::world().find<first_person::PlayerEventHub>()) playerInst = &hub->object();
        return static_cast<bool>(playerInst);
    });
}

void WeaponPickable::setSkinOnThePickable(const std::string& skinNameOnPickable, const std::string& wpnURL) {
    weaponURLonThePickable = wpnURL;
    skinOnThePickable = skinNameOnPickable;
}

// Compares root objects, so a collider on a child of the player counts too. A player whose name
// contains "Spectator" takes nothing.
bool WeaponPickable::isPlayer(const physics::Collider& other) const {
    return playerInst && &other.object().root() == playerInst.get() &&
           playerInst->name().find("Spectator") == std::string::npos;
}

void WeaponPickable::onTriggerEnter(physics::Collider& other) { onTriggerStay(other); }

// The pistol flag wins if both flags are set. A weapon with neither flag is offered without its
// skin and record.
void WeaponPickable::onTriggerStay(physics::Collider& other) {
    if (!isPlayer(other)) return;
    isTriggered = true;
    auto* hands = playerInst->get<InstantiatePlayerWeapon>();
    if (!hands) return;
    const bool taken =
        isWeaponPistol
            ? hands->TryPickPistolWeaponWithSkin(weaponNumInInventar, skinOnThePickable, weaponURLonThePickable)
        : isWeaponHeavy
            ? hands->TryPickHeavyWeaponWithSkin(weaponNumInInventar, skinOnThePickable, weaponURLonThePickable)
            : hands->TryPickWeapon(weaponNumInInventar);
    if (!taken) return;
    // Cleared before the destruction, so onDestroy does not withdraw an offer that was accepted.
    isTriggered = false;
    if (state::GlobalVars.isSinglePlayer) object().destroy();
}

void WeaponPickable::onTriggerExit(physics::Collider& other) {
    if (!isPlayer(other)) return;
    isTriggered = false;
    if (auto* hands = playerInst->get<InstantiatePlayerWeapon>()) hands->ExitingPickableWeapon();
}

// Covers a pick-up that vanishes around a waiting player, whose offer would otherwise stay open
// without an exit contact.
void WeaponPickable::onDestroy() {
    if (!isTriggered) return;
    isTriggered = false;
    if (playerInst)
        if (auto* hands = playerInst->get<InstantiatePlayerWeapon>()) hands->ExitingPickableWeapon();
}

} // namespace combat
