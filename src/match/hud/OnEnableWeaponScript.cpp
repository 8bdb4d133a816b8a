/*
 * Climbs from its own object to the weapon and then to the weapon's holder, and leaves the last
 * selection standing when a level or the shake component is absent.
 */
#include "match/hud/OnEnableWeaponScript.h"

#include "match/hud/CameraShakeOnShoot.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace match {

void OnEnableWeaponScript::onEnable() {
    const scene::Object* weapon = object().parent();
    if (!weapon) {
        core::logWarning("This script is attached to object with name - {} - without parent! ", object().name());
        return;
    }
    if (weapon->name() == "FPSCamera") return;
    const scene::Object* holder = weapon->parent();
    // A weapon at the top of the hierarchy has no holder to ask.
    if (auto* shake = holder ? holder->get<CameraShakeOnShoot>() : nullptr) shake->weaponSelected = weapon->name();
}

} // namespace match
