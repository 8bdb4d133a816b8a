#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace bots {

// A bot's eyes, on an object of their own at head height that turns with the bot. It sees what lies within its cone
// and range and is not hidden by the map: a line from the eyes to the target's chest that meets nothing on the
// sight-blocking layers. Bodies do not block sight; they block fire (see BotBrain).
class BotVision : public scene::Behaviour {
public:
    float fieldOfView = 110; // Degrees, the whole cone.
    float range = 60;        // Metres.
    scene::LayerMask sightBlockers = scene::layerMask(0);

    // The point of a target that is looked at, above its feet.
    static constexpr float kChestHeight = 1.3f;

    // Whether the bot sees an enemy now; its brain sets it, and the match may too.
    bool canSeeEnemy = false;

    // The line-of-sight test against one target.
    bool canSee(const scene::Object& target) const;
    bool canSeePoint(core::Vec3 point) const;

    core::Vec3 eyes() const;
};

} // namespace bots
