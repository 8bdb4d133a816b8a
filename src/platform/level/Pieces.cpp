/*
 * Joins the building and prop pieces into one table, built on the first request and shared
 * afterwards, looks pieces up in it by name, and turns the two ends of a ground-laid piece into a
 * start, a yaw and a length.
 */
#include "platform/level/Pieces.h"

#include "platform/level/Buildings.h"
#include "platform/level/Props.h"

#include <vector>

namespace level {
namespace {

// Ends nearer than this make no piece.
constexpr float kShortestRun = 0.1f;

} // namespace

std::optional<GroundRun> groundRunOf(const core::Data& fields, std::string_view piece) {
    const Vec2 from = fields["from"].as<Vec2>();
    const Vec2 along = fields["to"].as<Vec2>() - from;
    const float length = glm::length(along);
    if (length < kShortestRun) {
        fields["to"].reject(fmt::format("the {} has no length", piece));
        return std::nullopt;
    }
    // The z part is negated because a positive yaw turns x towards -z: from (0, 0) to (0, 5) gives
    // -90.
    return GroundRun{from, glm::degrees(std::atan2(-along.y, along.x)), length};
}

std::span<const PieceKind> pieceKinds() {
    static const std::vector<PieceKind> kinds = [] {
        std::vector<PieceKind> all(buildingPieces().begin(), buildingPieces().end());
        all.insert(all.end(), propPieces().begin(), propPieces().end());
        return all;
    }();
    return kinds;
}

// Of two equal names the first wins, so a building hides a prop.
const PieceKind* findPiece(std::string_view name) {
    for (const PieceKind& kind : pieceKinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

} // namespace level
