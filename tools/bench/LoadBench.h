#pragma once

#include "bench/Kinds.h"

namespace bench {

// What loading and saving cost. The save: the real game in its first scene with 300 owned weapons (all written anew by
// each save) and 50 cases, saved and committed again and again, each time with a changed amount of gold.
//
// Keys: save_ms (the median).
Report measureLoad(const Run& run);

} // namespace bench
