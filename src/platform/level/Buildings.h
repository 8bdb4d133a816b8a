#pragma once

#include "platform/level/Pieces.h"

#include <array>

namespace level {

// Houses, walls, blocks, stairs, ramps, arches, towers and sheds.
const std::array<PieceKind, 8>& buildingPieces();

} // namespace level
