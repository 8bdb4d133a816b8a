#include "platform/level/Pieces.h"

#include "platform/level/Buildings.h"
#include "platform/level/Props.h"

#include <vector>

namespace level {

std::span<const PieceKind> pieceKinds() {
    static const std::vector<PieceKind> kinds = [] {
        std::vector<PieceKind> all(buildingPieces().begin(), buildingPieces().end());
        all.insert(all.end(), propPieces().begin(), propPieces().end());
        return all;
    }();
    return kinds;
}

const PieceKind* findPiece(std::string_view name) {
    for (const PieceKind& kind : pieceKinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

} // namespace level
