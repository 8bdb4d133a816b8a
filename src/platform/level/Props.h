#pragma once

#include "platform/level/Pieces.h"

#include <array>

namespace level {

// Stalls, vehicles, trees, barrels, crates, containers, fences, fountains, lamps, targets, signs, pools, the skyline
// beyond the edge, and the decoration: markings, stains and banners.
const std::array<PieceKind, 16>& propPieces();

} // namespace level
