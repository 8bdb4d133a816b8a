#pragma once

#include "bench/Kinds.h"

namespace bench {

// What drawing costs: the game in a 1280x720 window, uncapped, and the window's own limit, the rate at which it shows
// one full-screen, depth-tested triangle that multiplies two textures. A window that cannot open gives an `error`.
//
// The two take turns in slices of a second or so, so that a load that comes and goes on the machine weighs on both
// alike, and `fill_units`, the frame's cost in full-screen fills (`fill_fps` / `fps`), is one ratio of one run.
//
// Keys: scene, fps, median_ms, p99_ms, draw_calls, triangles, peak_rss_mib, fill_fps, fill_units.
Report measureFrame(const Run& run);

} // namespace bench
