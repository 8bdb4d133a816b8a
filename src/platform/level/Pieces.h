#pragma once

#include "platform/core/Data.h"
#include "platform/level/ShapeWriter.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

// The reusable pieces that a map file is made of, each a function from its fields to shapes. Every piece stands at
// "at" ([x, z] on the ground, or [x, y, z]) turned by "turn" degrees about the upright axis, and takes a "tint". The
// fields of each piece are listed beside it in Pieces.cpp.
namespace level {

struct PieceContext {
    const core::Data& fields;
    ShapeWriter& shapes;
    std::vector<Feature>& features;
    // A colour by "#RRGGBB" or by the name of one of the map's colours; a wrong one is reported on the field.
    std::function<core::Color(const core::Data&, core::Color fallback)> color;
    std::uint32_t seed; // Differs between pieces, the same every time.
    Vec2 mapSize;       // Of the playable ground.
};

// A piece laid along the ground from its "from" to its "to" [x, z], such as a wall or a fence: where it starts, the
// yaw in degrees that turns x along it, and its length in metres.
struct GroundRun {
    Vec2 from;
    float yaw = 0;
    float length = 0;
};

// None, with "to" reported for the piece named, where the two ends (nearly) meet.
std::optional<GroundRun> groundRunOf(const core::Data& fields, std::string_view piece);

struct PieceKind {
    std::string_view name;
    Layer layer = Layer::World;
    void (*build)(PieceContext& context);
};

// Null for a name that names no piece.
const PieceKind* findPiece(std::string_view name);
std::span<const PieceKind> pieceKinds();

} // namespace level
