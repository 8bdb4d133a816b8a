#pragma once

namespace bots {

// How fast a bot moves, in m/s: walking about, running to a place it wants to reach, and moving during a fight.
struct BotSpeeds {
    float defaultSpeed = 2.5f;
    float chaseSpeed = 4.5f;
    float engageSpeed = 2.0f;
};

} // namespace bots
