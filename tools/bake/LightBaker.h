#pragma once

#include "platform/level/BakedLight.h"
#include "platform/level/MapGeometry.h"

// Works out a map's light ahead of time, by casting rays through its triangles:
//   - the sun, through a small disc of directions, so shadows have soft edges;
//   - the sky, from the whole hemisphere above each texel, so corners and the ground under things darken (sky
//     occlusion);
//   - one bounce: the sky rays that meet a surface bring back that surface's own direct light times its colour.
// Texels that no face covers take their neighbours' light (dilation), so filtering at a face's edge finds no dark
// seam. The same map always gives the same light, whatever the thread count.
namespace bake {

struct BakeSettings {
    int sunRays = 8;
    int skyRays = 32;
    float sunRadius = 0.05f; // Radians: the sun's apparent disc, widened for softer shadow edges.
    float probeSpacing = 2;  // Metres between light probes.
    int threads = 6;
};

level::BakedLight bakeLight(const level::MapGeometry& map, const BakeSettings& settings = {});

} // namespace bake
