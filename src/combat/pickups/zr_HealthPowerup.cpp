/*
 * Tests the receiver's health and raises it, reporting through the result whether the pick-up was
 * used.
 */
#include "combat/pickups/zr_HealthPowerup.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "platform/first_person/GameplayFlags.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace combat {

bool zr_HealthPowerup::TryGive(first_person::PlayerEventHub& player) {
    auto* health = player.object().get<PlayerDamageReceiver>();
    if (!health || health->CurrentHealth <= 0 || health->CurrentHealth >= health->MaxHealth) return false;
    if (!first_person::GameplayFlags::isAuthority()) return true;
    // The cap cuts off the excess: at 0.7 of 1.0, a `Health` of 0.5 gives 1.0, not 1.2.
    health->CurrentHealth = std::min(health->MaxHealth, health->CurrentHealth + Health);
    return true;
}

} // namespace combat
