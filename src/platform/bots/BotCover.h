#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <optional>

namespace bots {

// A bot's cover search: a place near the bot, on the walkable surface, where a crouching soldier is out of the
// threat's sight behind the map, the nearest of a few tried.
class BotCover : public scene::Behaviour {
public:
    int tries = 10;
    float searchRadius = 10;   // Metres around the bot.
    float crouchHeight = 1.0f; // Metres: the part of the bot that must be hidden.
    scene::LayerMask mapLayers = scene::layerMask(0);

    // The threat is where the enemy's eyes are.
    std::optional<core::Vec3> findCover(core::Vec3 threat) const;
};

} // namespace bots
