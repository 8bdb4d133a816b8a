/*
 * Turns each part's shape into triangles, then works out what needs the whole model: bounds,
 * texture coordinates, mounts, text areas and stickers. `extrude` and `lathe` feed a `Builder`,
 * which winds triangles by their normals and tags each vertex with its side. `meshModel` then
 * poses the parts at rest and projects both sides into one texture, the far side half a texture
 * further down. The order is fixed: projection needs the bounds, and the bounds need every part
 * meshed.
 */
#include "platform/model/Mesher.h"

#include "platform/model/Polygon.h"

namespace model {
namespace {

// Vertices carry which side of the model they lie on until the texture coordinates are projected.
enum class Side { Seen, Far };

// Gathers one part's triangles, in the part's own space.
class Builder {
public:
    // `sides_` grows in step with the vertices, so one index serves both; `meshModel` relies on
    // this when it projects. The normal may come in at any length but zero, as a bevel's tilted
    // one does.
    std::uint32_t vertex(core::Vec3 position, core::Vec3 normal, Side side) {
        mesh_.vertices.push_back({.position = position, .normal = core::directionOf(normal)});
        sides_.push_back(side);
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    // Winds the triangle so that it faces the way the surface does.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, core::Vec3 facing) {
        const core::Vec3 pa = mesh_.vertices[a].position;
        const core::Vec3 face = glm::cross(mesh_.vertices[b].position - pa, mesh_.vertices[c].position - pa);
        if (glm::dot(face, face) < 1e-20f) return; // Nothing to see, and no direction to light it by.
        // Swapping two corners reverses the winding, so callers may list corners in either
        // direction as long as `facing` is right.
        if (glm::dot(face, facing) < 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // A quad a-b-c-d around its edge, facing along the average of its corners' normals.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // Only the direction of the sum matters, so it is not divided by four.
        const core::Vec3 facing = normal(a) + normal(b) + normal(c) + normal(d);
        // Both halves share the diagonal a-c. Where two neighbouring corners coincide, as at a
        // lathe's tip on the axis, one half has no area and is dropped while the other still
        // closes the surface.
        triangle(a, b, c, facing);
        triangle(a, c, d, facing);
    }

    core::Vec3 normal(std::uint32_t index) const { return mesh_.vertices[index].normal; }
    render::MeshData& mesh() { return mesh_; }
    const std::vector<Side>& sides() const { return sides_; }

private:
    render::MeshData mesh_;
    std::vector<Side> sides_;
};

float turnDegrees(core::Vec2 before, core::Vec2 after) {
    // Rounding can push the dot product of two unit vectors just past 1, where `acos` gives NaN;
    // the clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f)));
}

// The outward normals of a counter-clockwise outline's edges and, where the outline bends gently, of its corners.
struct EdgeNormals {
    // Edge i runs from corner i to corner i + 1. A closed outline has as many edges as corners, an
    // open one has one fewer.
    std::vector<core::Vec2> edges;
    std::vector<bool> smoothCorner;

    explicit EdgeNormals(std::span<const core::Vec2> outline, bool closed = true) {
        const std::size_t count = outline.size();
        const std::size_t edgeCount = closed ? count : count - 1;
        for (std::size_t i = 0; i < edgeCount; ++i) {
            const core::Vec2 along = outline[(i + 1) % count] - outline[i];
            // A quarter turn clockwise: the bottom edge of a counter-clockwise rectangle runs
            // along (1, 0) and gets (0, -1), which points out. A repeated point gives a zero
            // normal instead of a division by zero, and its corners count as hard.
            edges.push_back(core::Vec2{along.y, -along.x} / std::max(glm::length(along), 1e-9f));
        }
        smoothCorner.assign(count, false);
        for (std::size_t i = 0; i < count; ++i) {
            // The ends of an open outline touch a single edge, so there is nothing to blend with
            // and they stay hard.
            if (!closed && (i == 0 || i == count - 1)) continue;
            // The edge that ends at this corner; adding `edgeCount` first keeps the unsigned index
            // from going below zero at corner 0.
            const core::Vec2 before = edges[(i + edgeCount - 1) % edgeCount];
            // A regular outline of 12 sides bends 30 degrees at each corner and is smoothed; one
            // of 8 bends 45 and stays faceted.
            smoothCorner[i] = turnDegrees(before, edges[i % edgeCount]) < kSmoothAngle;
        }
    }

    // The normal at corner i as the edge `edge` (i - 1 or i) sees it.
    core::Vec2 at(std::size_t corner, std::size_t edge) const {
        if (!smoothCorner[corner]) return edges[edge];
        const std::size_t count = edges.size();
        // The sum of two unit normals points halfway between them, so both edges get the same
        // normal here and the seam doesn't show.
        return core::directionOf(core::Vec3{edges[(corner + count - 1) % count] + edges[corner % count], 0});
    }
};

// Outlines are drawn in the side view: their first coordinate becomes z, their second y, and x is
// left for the thickness.
core::Vec3 sidePoint(core::Vec2 point, float x) { return {x, point.y, point.x}; }
core::Vec3 sideNormal(core::Vec2 normal, float x) { return {x, normal.y, normal.x}; }

// A ring of the outline at one x, with a strip of quads to the next ring. `normalX` tilts the strip's normals
// towards a face, as a bevel's are.
void strip(Builder& builder, std::span<const core::Vec2> from, float fromX, std::span<const core::Vec2> to, float toX,
           const EdgeNormals& normals, float normalX, Side side) {
    // The rings are paired corner by corner, so `from`, `to` and the outline behind `normals` must
    // have the same number of corners in the same order.
    const std::size_t count = from.size();
    for (std::size_t edge = 0; edge < count; ++edge) {
        const std::size_t next = (edge + 1) % count;
        // Each quad gets four vertices of its own, because at a hard corner the two edges that
        // meet need different normals at the same point.
        const auto corner = [&](std::span<const core::Vec2> ring, float x, std::size_t index) {
            const core::Vec2 flat = normals.at(index, edge);
            // With `normalX` at -1 or 1 and a unit outline normal, the result leans 45 degrees,
            // midway between wall and face.
            return builder.vertex(sidePoint(ring[index], x), sideNormal(flat, normalX), side);
        };
        builder.quad(corner(from, fromX, edge), corner(from, fromX, next), corner(to, toX, next),
                     corner(to, toX, edge));
    }
}

// The cap doesn't share vertices with the strip round it, which keeps the edge between them hard.
// Both caps use the same triangulation, and `facing` makes the builder wind them opposite ways.
void cap(Builder& builder, std::span<const core::Vec2> outline, float x, float facing, Side side) {
    std::vector<std::uint32_t> corners;
    for (const core::Vec2& point : outline)
        corners.push_back(builder.vertex(sidePoint(point, x), {facing, 0, 0}, side));
    for (const auto& [a, b, c] : triangulate(outline))
        builder.triangle(corners[a], corners[b], corners[c], {facing, 0, 0});
}

// The solid is centred on x = 0 and the outline must run counter-clockwise for its normals to
// point out. The bevel is taken from inside the depth, so it must not exceed half of it: depth
// 0.04 with bevel 0.005 puts the faces at -0.02 and 0.02 and the full outline between -0.015 and
// 0.015.
void extrude(Builder& builder, std::span<const core::Vec2> outline, float depth, float bevel) {
    const float near = -depth / 2;
    const float far = depth / 2;
    const EdgeNormals normals{outline};
    if (bevel <= 0) {
        cap(builder, outline, near, -1, Side::Seen);
        cap(builder, outline, far, 1, Side::Far);
        // Without a bevel there is no natural place to split the rim, so all of it takes its
        // texture from the seen side.
        strip(builder, outline, near, outline, far, normals, 0, Side::Seen);
        return;
    }
    // The faces shrink while the middle keeps the outline's full size. `strip` needs this inset to
    // match the outline corner for corner.
    const std::vector<core::Vec2> face = inset(outline, bevel);
    cap(builder, face, near, -1, Side::Seen);
    cap(builder, face, far, 1, Side::Far);
    strip(builder, face, near, outline, near + bevel, normals, -1, Side::Seen);
    strip(builder, outline, near + bevel, outline, far - bevel, normals, 0, Side::Seen);
    strip(builder, outline, far - bevel, face, far, normals, 1, Side::Far);
}

// The corners of a box's side outline, its edges cut off by the chamfer.
std::vector<core::Vec2> chamferedRectangle(core::Vec2 size, float chamfer) {
    const core::Vec2 half = size / 2.0f;
    if (chamfer <= 0) return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    // Counter-clockwise from the bottom edge, as `EdgeNormals` needs. Size (4, 2) with chamfer 0.5
    // starts (-1.5, -1), (1.5, -1), (2, -0.5). The cuts bend by 45 degrees, above `kSmoothAngle`,
    // so they stay hard.
    return {{-half.x + chamfer, -half.y}, {half.x - chamfer, -half.y}, {half.x, -half.y + chamfer},
            {half.x, half.y - chamfer},   {half.x - chamfer, half.y},  {-half.x + chamfer, half.y},
            {-half.x, half.y - chamfer},  {-half.x, -half.y + chamfer}};
}

// A point of a turned outline at an angle around the z axis; angle 0 is straight up and angles up to 180 lie on the
// far side.
core::Vec3 turned(core::Vec2 point, float angle) {
    return {point.y * std::sin(angle), point.y * std::cos(angle), point.x};
}

void lathe(Builder& builder, std::span<const core::Vec2> given, int segments, bool closed) {
    // Outline normals in (along, radius) point away from the axis for an outline that runs forward, and out of a
    // ring's section whichever way it runs.
    std::vector<core::Vec2> outline(given.begin(), given.end());
    // A ring's section has to run clockwise here, because the mirroring below turns it
    // counter-clockwise, the direction `EdgeNormals` expects. Open outlines are not reversed, so
    // they must already run forward along the axis.
    if (closed && signedArea(outline) > 0) std::ranges::reverse(outline);
    const std::size_t count = outline.size();
    std::vector<core::Vec2> flipped = outline;
    for (core::Vec2& point : flipped)
        point = {point.x, -point.y};
    // Taken from the mirrored outline: an edge running forward gets (0, -1) there, which
    // `normalAt` mirrors back to (0, 1), away from the axis.
    const EdgeNormals normals{flipped, closed};
    const auto normalAt = [&](std::size_t corner, std::size_t edge) {
        const core::Vec2 n = normals.at(corner, edge);
        return core::Vec2{n.x, -n.y};
    };
    const std::size_t edgeCount = normals.edges.size();
    // `segments` must be even for the halves to close the circle: with 12, the far side takes
    // steps 0 to 6 and the seen side 6 to 12. Steps on the border are built twice, since the same
    // point needs a different texture coordinate on each side.
    const int half = segments / 2;
    for (const Side side : {Side::Far, Side::Seen}) {
        const int first = side == Side::Far ? 0 : half;
        for (std::size_t edge = 0; edge < edgeCount; ++edge) {
            const std::size_t next = (edge + 1) % count;
            // One arc of half + 1 vertices for each end of the edge. They are made anew for every
            // edge so that hard corners along the outline keep separate normals.
            std::vector<std::uint32_t> from;
            std::vector<std::uint32_t> to;
            for (int step = first; step <= first + half; ++step) {
                const float angle = 2 * core::kPi * static_cast<float>(step) / static_cast<float>(segments);
                const auto at = [&](std::size_t corner) {
                    const core::Vec2 n = normalAt(corner, edge);
                    // The normal goes round the axis by the same mapping as `turned`, with its
                    // radial part in place of the radius.
                    return builder.vertex(turned(outline[corner], angle),
                                          {n.y * std::sin(angle), n.y * std::cos(angle), n.x}, side);
                };
                from.push_back(at(edge));
                to.push_back(at(next));
            }
            for (int step = 0; step < half; ++step)
                builder.quad(from[step], from[step + 1], to[step + 1], to[step]);
        }
        // A closed section meets itself and has no ends to cover.
        if (closed) continue;
        for (const std::size_t end : {std::size_t{0}, count - 1}) {
            // An end on the axis has already come to a point; any other leaves a hole, filled by
            // half a disc for each side.
            if (outline[end].y <= 0) continue;
            const float facing = end == 0 ? -1.0f : 1.0f;
            const core::Vec3 normal{0, 0, facing};
            const std::uint32_t centre = builder.vertex({0, 0, outline[end].x}, normal, side);
            std::uint32_t previous = 0;
            for (int step = first; step <= first + half; ++step) {
                const float angle = 2 * core::kPi * static_cast<float>(step) / static_cast<float>(segments);
                const std::uint32_t current = builder.vertex(turned(outline[end], angle), normal, side);
                // The first step only records its vertex, because a fan triangle needs two points
                // on the rim besides the centre.
                if (step > first) builder.triangle(centre, previous, current, normal);
                previous = current;
            }
        }
    }
}

render::MeshData build(const Shape& shape, std::vector<Side>& sides) {
    Builder builder;
    switch (shape.kind) {
    case Shape::Kind::Profile: extrude(builder, shape.outline, shape.depth, shape.bevel); break;
    case Shape::Kind::Lathe: lathe(builder, shape.outline, shape.segments, shape.closed); break;
    case Shape::Kind::Box:
        // The box is its side outline (z by y) extruded across x. The same chamfer cuts the
        // outline's corners and bevels the faces, so all twelve edges match; at zero, six plain
        // faces remain.
        extrude(builder, chamferedRectangle({shape.size.z, shape.size.y}, shape.chamfer), shape.size.x, shape.chamfer);
        break;
    }
    sides = builder.sides();
    // `mesh()` returns a reference, so without the move this would copy the whole mesh.
    return std::move(builder.mesh());
}

core::Vec3 transformPoint(const core::Mat4& matrix, core::Vec3 point) {
    return core::Vec3{matrix * core::Vec4{point, 1}};
}

} // namespace

render::MeshData meshShape(const Shape& shape) {
    std::vector<Side> sides;
    return build(shape, sides);
}

ModelMesh meshModel(const ModelDescription& description) {
    ModelMesh model;
    model.name = description.name;
    model.category = description.category;

    std::vector<std::vector<Side>> sides;
    for (const PartDescription& entry : description.parts) {
        Part part;
        part.name = entry.name;
        // Only parts already added can be found, so a parent must come earlier in the description;
        // otherwise the part hangs from the model itself. It also means a parent's index is below
        // its child's, so the walk in `restTransform` always ends.
        part.parent = model.partIndex(entry.parent);
        part.position = entry.position;
        part.rotation = core::fromEuler(entry.turn);
        part.surface = entry.surface;
        part.color = entry.color;
        part.motion = entry.motion;
        // Entry i of `sides` belongs to part i, and its length matches that part's vertices.
        part.mesh = build(entry.shape, sides.emplace_back());
        model.parts.push_back(std::move(part));
    }

    // Bounds and projection work in model space at rest.
    std::vector<core::Mat4> rest;
    // The bounds start inside out, so the first vertex sets both.
    model.boundsMin = core::Vec3{1e9f};
    model.boundsMax = core::Vec3{-1e9f};
    for (std::size_t index = 0; index < model.parts.size(); ++index) {
        // Kept by part index for the projection and for `intoPart` below.
        rest.push_back(model.restTransform(static_cast<int>(index)));
        for (const render::Vertex& vertex : model.parts[index].mesh.vertices) {
            const core::Vec3 point = transformPoint(rest.back(), vertex.position);
            model.boundsMin = glm::min(model.boundsMin, point);
            model.boundsMax = glm::max(model.boundsMax, point);
        }
    }
    if (model.parts.empty()) model.boundsMin = model.boundsMax = {};

    // One scale for both axes keeps a pattern's squares square; the seen side's half is at most half the height.
    const core::Vec3 extent = model.boundsMax - model.boundsMin;
    // A model 0.9 long and 0.3 high gets a span of 0.9: u runs from 0 to 1, v from 0 to 0.33 on
    // the seen side and from 0.5 to 0.83 on the far one. The height counts double so that the seen
    // side never passes 0.5. The small minimum avoids dividing by zero.
    const float span = std::max({extent.z, extent.y * 2, 1e-3f});
    const auto project = [&](core::Vec3 point, Side side) {
        const float u = (point.z - model.boundsMin.z) / span;
        // v runs downwards from the model's top.
        const float v = (model.boundsMax.y - point.y) / span + (side == Side::Far ? 0.5f : 0.0f);
        return core::Vec2{core::clamp01(u), core::clamp01(v)};
    };
    // A second pass, since `project` depends on bounds that are complete only after the first.
    for (std::size_t index = 0; index < model.parts.size(); ++index) {
        std::vector<render::Vertex>& vertices = model.parts[index].mesh.vertices;
        for (std::size_t v = 0; v < vertices.size(); ++v)
            vertices[v].uv = project(transformPoint(rest[index], vertices[v].position), sides[index][v]);
    }

    const auto intoPart = [&](int part, core::Vec3 point, bool isDirection) {
        if (part < 0) return point;
        const core::Mat4 inverse = glm::inverse(rest[static_cast<std::size_t>(part)]);
        // With w at 0 a direction is turned but not shifted; a point, with 1, gets both. A part of
        // -1 leaves the value in model space.
        return core::Vec3{inverse * core::Vec4{point, isDirection ? 0.0f : 1.0f}};
    };
    for (const MountDescription& entry : description.mounts) {
        // All parts exist by now, so their order doesn't matter here. An unknown name gives -1,
        // which `mountPosition` also reads as model space.
        const int part = model.partIndex(entry.part);
        model.mounts.push_back({entry.name, part, intoPart(part, entry.position, false),
                                core::directionOf(intoPart(part, entry.direction, true))});
    }
    for (const TextAreaDescription& entry : description.textAreas) {
        const int part = model.partIndex(entry.part);
        model.textAreas.push_back({entry.name, part, intoPart(part, entry.position, false),
                                   core::directionOf(intoPart(part, entry.facing, true)), entry.size});
    }
    for (const StickerDescription& entry : description.stickers) {
        // A sticker's x lies along the model's z. Its top left corner has the larger y, because v
        // runs down, and the smaller z.
        const core::Vec2 topLeft =
            project({0, entry.centre.y + entry.size.y / 2, entry.centre.x - entry.size.x / 2}, Side::Seen);
        const core::Vec2 size = entry.size / span;
        // Scale and offset that take the sticker's rectangle to 0..1 as uv * scale + offset. A
        // left edge at 0.2 and a width of 0.25 give 4 and -0.8: 0.2 goes to 0 and 0.45 to 1.
        // Neither size may be zero.
        model.stickerPlaces.push_back({1.0f / size, -topLeft / size});
    }
    return model;
}

int ModelMesh::triangleCount() const {
    std::size_t indices = 0;
    for (const Part& part : parts)
        indices += part.mesh.indices.size();
    return static_cast<int>(indices / 3);
}

const Part* ModelMesh::part(std::string_view name) const {
    const int index = partIndex(name);
    // Points into `parts`, so it holds only while that vector is unchanged.
    return index < 0 ? nullptr : &parts[static_cast<std::size_t>(index)];
}

int ModelMesh::partIndex(std::string_view name) const {
    // If names repeat, the first part wins.
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (parts[index].name == name) return static_cast<int>(index);
    return -1;
}

const Mount* ModelMesh::mount(std::string_view name) const {
    for (const Mount& mount : mounts)
        if (mount.name == name) return &mount;
    return nullptr;
}

core::Mat4 ModelMesh::restTransform(int partIndex) const {
    core::Mat4 transform{1};
    // Climbs from the part to its root, putting each parent's matrix on the left so that the
    // child's applies first. Without turns, a part at z 2 under one at z 3 ends at 5. An index of
    // -1 gives the identity.
    for (int index = partIndex; index >= 0; index = parts[static_cast<std::size_t>(index)].parent) {
        const Part& part = parts[static_cast<std::size_t>(index)];
        transform = core::composeMatrix(part.position, part.rotation, core::Vec3{1}) * transform;
    }
    return transform;
}

core::Vec3 ModelMesh::mountPosition(const Mount& mount) const {
    // Undoes the move into the part's space made by `meshModel`, giving the position in the model
    // at rest.
    return mount.part < 0 ? mount.position : transformPoint(restTransform(mount.part), mount.position);
}

} // namespace model
