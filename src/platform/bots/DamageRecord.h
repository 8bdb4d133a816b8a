#pragma once

#include "platform/core/Handle.h"

#include <string>

namespace scene {
class Object;
}

namespace bots {

// What one hit on a bot carries: how much it hurts, in the scale of the bots' health, what it came from and whom the
// kill is credited to. The zone that was hit scales `amount` before the health takes it.
struct DamageRecord {
    float amount = 0;
    core::Handle<scene::Object> source;         // The gun or bullet, which the bot turns toward.
    core::Handle<scene::Object> originalSource; // The combatant to credit.
    int kind = 0;                               // The game's own numbering of damage kinds.
    std::string hitZone = "Body";
    float armourPenetration = 100; // Percent.
};

} // namespace bots
