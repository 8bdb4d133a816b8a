#pragma once

#include "bench/Kinds.h"

namespace bench {

// What a weapon costs the first time it shows in its skin. For each gun of the catalogue, in the real game: the model
// built (meshed on its first use in the process, with its clips and sounds), then a picked-up record with stickers
// and attachables dressed onto it, then its new skin and sticker textures painted, as the first frame that draws it
// would.
//
// Keys: dress_ms and dress_worst_ms (the dressing), paint_ms and paint_worst_ms (its first textures), first_dress_ms
// and first_dress_worst_ms (both together: what a pick-up of a gun whose skin was never painted costs its frame),
// build_ms (the median first build).
Report measureDress(const Run& run);

} // namespace bench
