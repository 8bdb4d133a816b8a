#pragma once

#include "bench/Kinds.h"

namespace bench {

// A whole deathmatch without a picture: five against five at hard on the match yard, the player on the
// counter-terrorists' side played by the autopilot. It measures the wall time of each simulated frame, rules,
// bots, physics and HUD logic together.
//
// Keys: mean_ms, p99_ms (per frame), frames, game_seconds.
Report measureSim(const Run& run);

} // namespace bench
