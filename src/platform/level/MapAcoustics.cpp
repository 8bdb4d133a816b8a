/*
 * Turns a finished map into two lookups for sound: the ground under a pair of feet, and the way a
 * sound takes between indoors and outdoors. One pass over the geometry fills both, so it has to
 * come before any query, and it adds to what is there, so it runs once for each object. Gentle
 * triangles go into a grid of square cells seen from above, where a step searches just the cell it
 * falls in. Thin solids overhead become rooms if a doorway leads under them, and a sound that
 * crosses from one room to another or to the open is moved behind the nearest doorway.
 */
#include "platform/level/MapAcoustics.h"

namespace level {
namespace {

using audio::Ground;
using core::Vec2;
using core::Vec3;

// Metres of the lookup's square cells.
constexpr float kCell = 2;
// A face this steep or steeper is a wall, not a floor.
constexpr float kFloorSlope = 0.6f;
// Feet stand on the highest floor at most this far above them (the capsule rests a little off it) and not further
// below than this.
constexpr float kAboveFeet = 0.3f;
// Reaching further down than up lets a jump or a drop still find its floor. With feet at y = 2,
// floors from 0.5 to 2.3 count.
constexpr float kBelowFeet = 1.5f;
// A roof: a thin, wide solid overhead, as the snowfall's shelters are.
constexpr float kThickestRoof = 0.8f;
// Square metres of footprint, not a length.
constexpr float kSmallestRoof = 4;
// Metres. It bounds the height of a roof's centre, and also how far below the underside its room
// reaches.
constexpr float kHighestRoof = 8;
// Where a doorway's inside lies, behind its middle.
constexpr float kInsideDepth = 1.2f;
// A sound through a doorway is partly muffled; with no doorway it comes through the walls.
constexpr float kThroughDoorway = 0.6f;

// Rounds down rather than towards zero: x = -0.5 gives cell -1, where a plain cast would give 0
// and make the cells around the origin twice as wide.
int cellIndex(float metres) { return static_cast<int>(std::floor(metres / kCell)); }

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The point is inside when it lies on the same side of all three edges. Either winding works, and
// a point on an edge counts as inside, so no gap opens between neighbouring triangles.
bool contains(const std::array<Vec2, 3>& corners, Vec2 point) {
    const float d1 = cross(corners[1] - corners[0], point - corners[0]);
    const float d2 = cross(corners[2] - corners[1], point - corners[1]);
    const float d3 = cross(corners[0] - corners[2], point - corners[2]);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

} // namespace

// Surfaces not named here sound of stone, which is also the answer where no floor is found.
Ground groundOf(Surface surface) {
    switch (surface) {
    case Surface::Sand: return Ground::Sand;
    case Surface::Snow: return Ground::Snow;
    case Surface::SheetMetal: return Ground::Metal;
    case Surface::Planks: return Ground::Wood;
    case Surface::Water: return Ground::Water;
    default: return Ground::Stone;
    }
}

void MapAcoustics::build(const MapGeometry& map) {
    for (const Piece& piece : map.pieces) {
        for (const PieceMesh& mesh : piece.meshes) {
            // The far ground beyond the margin is made of Skyline, so it never enters the lookup.
            if (mesh.surface == Surface::Skyline || mesh.surface == Surface::Glow) continue;
            const auto& vertices = mesh.mesh.vertices;
            const auto& indices = mesh.mesh.indices;
            for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
                const Vec3 a = vertices[indices[at]].position;
                const Vec3 b = vertices[indices[at + 1]].position;
                const Vec3 c = vertices[indices[at + 2]].position;
                const Vec3 normal = glm::cross(b - a, c - a);
                const float area = glm::length(normal);
                // The length is twice the triangle's area. Testing it first keeps slivers from
                // dividing by zero. Taking the absolute value lets faces of either winding in,
                // ceilings too; the height window in groundAt sorts those out. A limit of 0.6
                // keeps slopes up to about 53 degrees.
                if (area < 1e-6f || std::abs(normal.y) / area < kFloorSlope) continue;
                // Cells hold indices, not pointers, because the vector may move its floors as it
                // grows.
                const auto index = static_cast<std::uint32_t>(floors_.size());
                floors_.push_back(
                    {{Vec2{a.x, a.z}, Vec2{b.x, b.z}, Vec2{c.x, c.z}}, a, normal / area, groundOf(mesh.surface)});
                const Vec2 low = glm::min(glm::min(Vec2{a.x, a.z}, Vec2{b.x, b.z}), Vec2{c.x, c.z});
                const Vec2 high = glm::max(glm::max(Vec2{a.x, a.z}, Vec2{b.x, b.z}), Vec2{c.x, c.z});
                // The triangle is entered in each cell that its bounding box touches, so a query
                // needs one cell only. A box from x = -0.5 to 3 and z = 0 to 1 goes into three
                // cells: x -1, 0 and 1, all with z 0.
                for (int x = cellIndex(low.x); x <= cellIndex(high.x); ++x) {
                    for (int z = cellIndex(low.y); z <= cellIndex(high.y); ++z)
                        cells_[cellOf(x, z)].push_back(index);
                }
            }
        }
    }

    std::vector<Roof> roofs;
    for (const Solid& solid : map.solids) {
        // The slab under the ground and the lid over the map are 1 m thick, so neither passes for
        // a roof.
        if (solid.size.y < kThickestRoof && solid.size.x * solid.size.z > kSmallestRoof &&
            solid.centre.y < kHighestRoof)
            roofs.push_back({solid.centre, Vec2{solid.size.x, solid.size.z} * 0.5f, glm::inverse(solid.rotation),
                             solid.centre.y - solid.size.y * 0.5f});
    }
    auto roofOver = [&](Vec3 point) {
        int best = -1;
        for (int index = 0; index < static_cast<int>(roofs.size()); ++index) {
            const Roof& roof = roofs[static_cast<std::size_t>(index)];
            const Vec3 local = roof.toLocal * (point - roof.centre);
            if (std::abs(local.x) > roof.half.x || std::abs(local.z) > roof.half.y || roof.underside < point.y)
                continue;
            // Of several roofs over the point the lowest wins, which is the ceiling of that
            // storey: with undersides at 3 and 6 m, a point at 1 m gets the one at 3.
            if (best < 0 || roof.underside < roofs[static_cast<std::size_t>(best)].underside) best = index;
        }
        return best;
    };
    for (const Feature& feature : map.features) {
        if (feature.kind != Feature::Kind::Doorway) continue;
        // A doorway faces out along its +z, so the probe goes back along -z and 1 m up. At yaw 0,
        // a doorway at (0, 0, 5) probes (0, 1, 3.8).
        const Vec3 inside = feature.position + core::fromEuler({0, feature.yaw, 0}) * Vec3{0, 1, -kInsideDepth};
        const int roof = roofOver(inside);
        if (roof < 0) continue;
        // Several doorways of one building share a room. Comparing centres exactly works because
        // each room is an unchanged copy of its roof.
        auto room = std::ranges::find_if(
            rooms_, [&](const Roof& known) { return known.centre == roofs[static_cast<std::size_t>(roof)].centre; });
        if (room == rooms_.end()) room = rooms_.insert(rooms_.end(), roofs[static_cast<std::size_t>(roof)]);
        // The room is kept by index, which stays good when a later room makes the vector grow.
        doorways_.push_back({feature.position + Vec3{0, 1, 0}, static_cast<int>(room - rooms_.begin())});
    }
}

Ground MapAcoustics::groundAt(Vec3 feet) const {
    const auto cell = cells_.find(cellOf(cellIndex(feet.x), cellIndex(feet.z)));
    if (cell == cells_.end()) return Ground::Stone;
    const Vec2 point{feet.x, feet.z};
    float highest = -1e9f;
    Ground ground = Ground::Stone;
    for (const std::uint32_t index : cell->second) {
        const Floor& floor = floors_[index];
        if (!contains(floor.corners, point)) continue;
        const Vec3 n = floor.normal;
        // Solves the floor's plane for y at the feet. With normal (0.6, 0.8, 0) through (0, 1, 0),
        // feet at x = 0.4 give 1 - 0.24 / 0.8 = 0.7. The slope limit in build keeps n.y away from
        // zero.
        const float height = floor.point.y - (n.x * (feet.x - floor.point.x) + n.z * (feet.z - floor.point.z)) / n.y;
        // Areas are laid a centimetre or more above the ground, so taking the highest floor lets
        // sand win over the paving beneath it.
        if (height > feet.y + kAboveFeet || height < feet.y - kBelowFeet || height <= highest) continue;
        highest = height;
        ground = floor.ground;
    }
    return ground;
}

int MapAcoustics::roomAt(Vec3 point) const {
    for (int index = 0; index < static_cast<int>(rooms_.size()); ++index) {
        const Roof& roof = rooms_[static_cast<std::size_t>(index)];
        const Vec3 local = roof.toLocal * (point - roof.centre);
        // Tested in the roof's own axes, so turned buildings work. An underside at 3 m covers
        // heights between -5 and 3.
        if (std::abs(local.x) <= roof.half.x && std::abs(local.z) <= roof.half.y && point.y < roof.underside &&
            point.y > roof.underside - kHighestRoof)
            return index;
    }
    return -1;
}

audio::SoundPath MapAcoustics::pathTo(Vec3 sound, Vec3 ears) const {
    const int from = roomAt(sound);
    const int to = roomAt(ears);
    // The same room, or both in the open (-1 each): the sound is heard straight from where it is.
    if (from == to) return {sound, 0};
    const Doorway* nearest = nullptr;
    float shortest = 0;
    for (const Doorway& doorway : doorways_) {
        // Stored doorways always have a real room, so the -1 of the open matches none of them.
        if (doorway.room != from && doorway.room != to) continue;
        const float way = glm::distance(sound, doorway.position) + glm::distance(doorway.position, ears);
        if (!nearest || way < shortest) nearest = &doorway, shortest = way;
    }
    if (!nearest) return {sound, 1};
    const Vec3 toward = nearest->position - ears;
    const float length = glm::length(toward);
    // Ears right in the doorway have no direction to it, so a fixed one stands in for the division
    // by zero.
    const Vec3 direction = length > 1e-4f ? toward / length : Vec3{0, 0, 1};
    // The sound seems to come from the doorway, but from as far as it really travelled: 3 m to the
    // doorway and 4 m on to the ears put it 7 m away.
    return {ears + direction * shortest, kThroughDoorway};
}

} // namespace level
