#pragma once

#include "bench/Kinds.h"

namespace bench {

// What drawing costs: the game in a 1280x720 window, uncapped, and the window's own limit, the rate at which it shows
// one full-screen, depth-tested triangle that multiplies two textures. A window that cannot open gives an `error`.
//
// Keys: scene, fps, median_ms, p99_ms, draw_calls, peak_rss_mib, fill_fps.
Report measureFrame(const Run& run);

} // namespace bench
