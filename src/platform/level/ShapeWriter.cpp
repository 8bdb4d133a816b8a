/*
 * Turns boxes, lathed outlines and tapering blocks given in local coordinates into world-space
 * triangles, grouped by surface. place() sets the origin and yaw that later shapes pass through;
 * what is already written stays where it was. Flat polygons go through face(), which picks the
 * mesh, projects the texture and settles the winding, while lathe walls write their own vertices
 * to get rounded normals. Solids are recorded apart from the drawing, and lathe() and frustum()
 * add none.
 */
#include "platform/level/ShapeWriter.h"

#include <array>

namespace level {
namespace {

// The world-projected texture coordinates of a point on a face: from above for floors, from the side for walls.
core::Vec2 projected(Vec3 point, Vec3 normal) {
    // The normal must have unit length. Taking near-level faces here also keeps the cross product
    // below away from zero, where it could not be normalized.
    if (std::abs(normal.y) > 0.7f) return Vec2{point.x, point.z} / kSurfaceRepeat;
    const Vec3 along = glm::normalize(glm::cross(core::kUp, normal));
    return Vec2{glm::dot(point, along), -point.y} / kSurfaceRepeat;
}

render::Pixel pixelOf(core::Color color) { return render::Pixel::from(color); }

} // namespace

void ShapeWriter::place(Vec3 origin, float yawDegrees) {
    // Mirroring is a half turn about the world's vertical axis, not a reflection, so shapes keep
    // their handedness: origin (10, 0, 4) with yaw 90 becomes (-10, 0, -4) with yaw 270.
    if (mirrored_) {
        origin = {-origin.x, origin.y, -origin.z};
        yawDegrees += 180;
    }
    origin_ = origin;
    yaw_ = yawDegrees;
    rotation_ = core::fromEuler({0, yawDegrees, 0});
}

Vec3 ShapeWriter::toWorld(Vec3 local) const { return origin_ + rotation_ * local; }
Vec3 ShapeWriter::toWorldDirection(Vec3 local) const { return rotation_ * local; }

PieceMesh& ShapeWriter::meshFor(Surface surface) {
    for (PieceMesh& mesh : piece_.meshes) {
        if (mesh.surface == surface) return mesh;
    }
    return piece_.meshes.emplace_back(PieceMesh{.surface = surface});
}

// The hidden mask only drops faces from the drawing; a solid box still gets its full volume. The
// turn is about the box's own centre, before the placing yaw.
void ShapeWriter::box(Vec3 centre, Vec3 size, Surface surface, Solidity solidity, unsigned hidden, core::Quat turn) {
    const Vec3 half = size * 0.5f;
    // Each face: its outward axis, and two axes across it.
    struct Side {
        BoxFace face;
        Vec3 normal;
        Vec3 u;
        Vec3 v;
    };
    static constexpr std::array<Side, 6> kSides{{{kLeft, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                                 {kRight, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                                 {kBottom, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                                 {kTop, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                                 {kBack, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                                                 {kFront, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}};
    for (const Side& side : kSides) {
        if ((hidden & side.face) != 0) continue;
        // For size (2, 4, 6) the right face has its middle at x = 1 and its corners at y = ±2, z =
        // ±3.
        const Vec3 middle = side.normal * half;
        const Vec3 u = side.u * half;
        const Vec3 v = side.v * half;
        std::array<Vec3, 4> corners{middle - u - v, middle + u - v, middle + u + v, middle - u + v};
        for (Vec3& corner : corners)
            corner = centre + turn * corner;
        face(corners, turn * side.normal, surface);
    }
    if (solidity == Solidity::Solid) {
        // The solid has to be added first, because the flag below is written to the last entry.
        solid(centre, size, turn);
        // Drawn on every side in an opaque surface, and standing for good: nothing shows through it.
        solids_.back().enclosed = hidden == kNoFaces && surface != Surface::Water && piece_.layer == Layer::World;
    }
}

void ShapeWriter::solid(Vec3 centre, Vec3 size, core::Quat turn, bool seeThrough) {
    // The size stays in the box's own axes; the rotation applies the turn first, then the placing
    // yaw.
    solids_.push_back(
        {.centre = toWorld(centre), .size = size, .rotation = rotation_ * turn, .seeThrough = seeThrough});
}

void ShapeWriter::enclosedSolid(Vec3 centre, Vec3 size) {
    solid(centre, size);
    solids_.back().enclosed = true;
}

// Corners are local, in order around a flat, convex outline, in either direction. The first three
// must not lie on one line, since they alone decide the winding.
void ShapeWriter::face(std::span<const Vec3> corners, Vec3 outward, Surface surface) {
    // Leaving before meshFor() avoids adding an empty mesh for the surface.
    if (corners.size() < 3) return;
    PieceMesh& target = meshFor(surface);
    render::MeshData& mesh = target.mesh;
    const Vec3 normal = glm::normalize(toWorldDirection(outward));
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    target.faceStarts.push_back(base);
    for (const Vec3& corner : corners) {
        const Vec3 world = toWorld(corner);
        mesh.vertices.push_back(
            {.position = world, .normal = normal, .uv = projected(world, normal), .color = pixelOf(tint_)});
    }
    // The fan's winding is turned so that the triangles face outwards.
    const Vec3 a = mesh.vertices[base].position;
    const bool flip =
        glm::dot(glm::cross(mesh.vertices[base + 1].position - a, mesh.vertices[base + 2].position - a), normal) < 0;
    // Four corners give triangles (0, 1, 2) and (0, 2, 3), or (0, 2, 1) and (0, 3, 2) when
    // flipped.
    for (std::uint32_t corner = 1; corner + 1 < corners.size(); ++corner) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + (flip ? corner + 1 : corner));
        mesh.indices.push_back(base + (flip ? corner : corner + 1));
    }
}

// Each outline point is a radius and a height above the base, listed with rising heights. At least
// one point is needed, as the last is read even when there is no ring to draw.
void ShapeWriter::lathe(Vec3 base, std::span<const Vec2> outline, int segments, Surface surface) {
    PieceMesh& target = meshFor(surface);
    render::MeshData& mesh = target.mesh;
    const auto around = [&](int segment) {
        const float angle = 2 * core::kPi * static_cast<float>(segment) / static_cast<float>(segments);
        return Vec3{std::cos(angle), 0, std::sin(angle)};
    };
    for (std::size_t ring = 0; ring + 1 < outline.size(); ++ring) {
        const Vec2 low = outline[ring];
        const Vec2 high = outline[ring + 1];
        // The slope tilts the normal: a radius falling from 2 to 1 over a height of 1 gives 1, so
        // it leans 45 degrees upwards. The lower bound on the height prevents division by zero on
        // a level ring.
        const float slope = (low.x - high.x) / std::max(high.y - low.y, 1e-4f);
        for (int segment = 0; segment < segments; ++segment) {
            const std::array<Vec3, 2> sides{around(segment), around(segment + 1)};
            const auto start = static_cast<std::uint32_t>(mesh.vertices.size());
            target.faceStarts.push_back(start);
            const std::array<std::pair<int, Vec2>, 4> corners{{{0, low}, {1, low}, {1, high}, {0, high}}};
            for (const auto& [side, point] : corners) {
                const Vec3 local = base + sides[static_cast<std::size_t>(side)] * point.x + Vec3{0, point.y, 0};
                const Vec3 world = toWorld(local);
                const Vec3 normal =
                    glm::normalize(toWorldDirection(sides[static_cast<std::size_t>(side)] + Vec3{0, slope, 0}));
                // Both heights share one u, measured along the lower radius, so the texture does
                // not shear between them. The last segment ends at the full circumference instead
                // of wrapping to 0, which would squeeze the whole texture into it backwards.
                const float u = (static_cast<float>(segment + side) / static_cast<float>(segments)) * 2 * core::kPi *
                                std::max(low.x, 0.3f) / kSurfaceRepeat;
                mesh.vertices.push_back({.position = world,
                                         .normal = normal,
                                         .uv = {u, -world.y / kSurfaceRepeat},
                                         .color = pixelOf(tint_)});
            }
            // Seen from outside, the ring runs clockwise as the angle rises, so (0, 2, 1) faces out.
            const Vec3 a = mesh.vertices[start].position;
            // Adding the normals of opposite corners gives a direction through the middle of the
            // quad.
            const Vec3 outward = mesh.vertices[start].normal + mesh.vertices[start + 2].normal;
            const bool flip =
                glm::dot(glm::cross(mesh.vertices[start + 1].position - a, mesh.vertices[start + 2].position - a),
                         outward) < 0;
            for (const std::uint32_t corner : {1u, 2u}) {
                mesh.indices.push_back(start);
                mesh.indices.push_back(start + (flip ? corner + 1 : corner));
                mesh.indices.push_back(start + (flip ? corner : corner + 1));
            }
        }
    }
    // A flat cap closes the top where the outline ends off the axis.
    const Vec2 top = outline.back();
    if (top.x > 0.01f) {
        std::vector<Vec3> cap;
        cap.reserve(static_cast<std::size_t>(segments));
        for (int segment = 0; segment < segments; ++segment)
            cap.push_back(base + around(segment) * top.x + Vec3{0, top.y, 0});
        face(cap, core::kUp, surface);
    }
}

// Bottom and top are full widths along x and z, centred on the base. Both bottom widths must be
// above zero, or a side would have no normal. The underside is not drawn.
void ShapeWriter::frustum(Vec3 base, Vec2 bottom, Vec2 top, float height, Surface surface) {
    const Vec2 b = bottom * 0.5f;
    const Vec2 t = top * 0.5f;
    const std::array<Vec3, 4> low{base + Vec3{-b.x, 0, -b.y}, base + Vec3{b.x, 0, -b.y}, base + Vec3{b.x, 0, b.y},
                                  base + Vec3{-b.x, 0, b.y}};
    const std::array<Vec3, 4> high{base + Vec3{-t.x, height, -t.y}, base + Vec3{t.x, height, -t.y},
                                   base + Vec3{t.x, height, t.y}, base + Vec3{-t.x, height, t.y}};
    const Vec3 middle = base + Vec3{0, height * 0.5f, 0};
    for (std::size_t side = 0; side < 4; ++side) {
        const std::size_t next = (side + 1) % 4;
        const std::array<Vec3, 4> quad{low[side], low[next], high[next], high[side]};
        const Vec3 centre = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
        Vec3 normal = glm::cross(quad[1] - quad[0], quad[3] - quad[0]);
        // The cross product may point either way, so it is turned away from the middle of the
        // block.
        if (glm::dot(normal, centre - middle) < 0) normal = -normal;
        // A top edge shrunk to a point leaves a triangle. With a top of (4, 0), two sides stay
        // quads meeting in a ridge and the other two become triangles.
        if (glm::length(quad[2] - quad[3]) < 1e-4f) {
            face(std::array{quad[0], quad[1], quad[2]}, glm::normalize(normal), surface);
        } else {
            face(quad, glm::normalize(normal), surface);
        }
    }
    // A point or a ridge has no area to cap, so both widths must be above zero.
    if (t.x > 1e-3f && t.y > 1e-3f) face(high, core::kUp, surface);
}

} // namespace level
