#pragma once

#include "platform/level/MapGeometry.h"

// Gives every baked face of a map its own rectangle of one light map, and the face's vertices their light-map
// coordinates. Each rectangle keeps a texel of border all round, which the baker fills from the face's own texels so
// that filtering never reaches a neighbour's light. The density is the highest, in steps, at which everything fits.
namespace level {

inline constexpr float kMostTexelsPerMetre = 8;
inline constexpr int kChartBorder = 1;

// Sets `texelsPerMetre` and `lightmapSize`.
void packLightmap(MapGeometry& map, int side);

} // namespace level
