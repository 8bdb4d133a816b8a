#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <string>
#include <vector>

// The hit zones of a character, on its root object, and the zone of the hit that last struck it (`bloodZone`, the
// name of a body part such as "Head" or "LeftLeg"), which decides how its fallen body is thrown. It has no behaviour
// of its own: whoever knows the zone of a hit writes it, and the ragdoll reads it at the death.
namespace combat {

class HealthZonesList : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> HealthZones;
    std::string bloodZone;
    int sourcePlayerID = 0; // Who fired the hit, in online play.

    // The zone last struck on the character whose root holds the object, "" without a list.
    static std::string zoneOf(scene::Object& object);
};

} // namespace combat
