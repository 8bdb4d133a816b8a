/*
 * Looks the zone up on the root, so any child object may ask.
 */
#include "combat/damage/HealthZonesList.h"

namespace combat {

std::string HealthZonesList::zoneOf(scene::Object& object) {
    const auto* zones = object.root().get<HealthZonesList>();
    return zones ? zones->bloodZone : std::string{};
}

} // namespace combat
