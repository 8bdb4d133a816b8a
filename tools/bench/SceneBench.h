#pragma once

#include "bench/Kinds.h"

namespace bench {

// What the scene runtime costs a frame: an empty world, 10,000 behaviours without recurring hooks, and 2,000 whose
// update does nothing. Times are means over many frames, in milliseconds, the best of a few rounds.
//
// Keys: empty_world_ms, idle_10000_ms, idle_10000_visited (updates called a frame), empty_update_2000_ms,
// empty_update_2000_visited, frames.
Report measureScene(const Run& run);

} // namespace bench
