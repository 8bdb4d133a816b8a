/*
 * Generates the vertices and triangle indices of simple solids. Boxes and planes are put together
 * from `quad`, while the turned shapes lay out their vertices first and then join neighbours by
 * index. Triangles wind clockwise seen from outside, and the turned shapes repeat their first
 * column at the seam so that u can reach 1 there. `append` merges finished meshes.
 */
#include "platform/render/Shapes.h"

namespace render::shapes {
namespace {

// Each rectangle gets four vertices of its own, so the faces of a box keep separate normals and
// hard edges. `across` and `up` must be non-zero and not parallel, or there is no normal to
// normalise.
void quad(MeshData& mesh, core::Vec3 origin, core::Vec3 across, core::Vec3 up) {
    // Seen from its front, `across` points right and `up` points up, so the corners run clockwise from the bottom.
    const core::Vec3 normal = glm::normalize(glm::cross(up, across));
    // Read before the corners are added, so that the indices point at this quad's vertices: the
    // second face of a box starts at 4.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const core::Vec3 corners[4] = {origin, origin + up, origin + up + across, origin + across};
    const core::Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int corner = 0; corner < 4; ++corner)
        mesh.vertices.push_back(
            {.position = corners[corner], .normal = normal, .uv = uvs[corner], .lightmapUv = uvs[corner]});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace

MeshData box(core::Vec3 size) {
    MeshData mesh;
    const core::Vec3 h = size * 0.5f;
    quad(mesh, {-h.x, -h.y, -h.z}, {size.x, 0, 0}, {0, size.y, 0}); // Front, facing -z.
    quad(mesh, {h.x, -h.y, h.z}, {-size.x, 0, 0}, {0, size.y, 0});  // Back.
    quad(mesh, {h.x, -h.y, -h.z}, {0, 0, size.z}, {0, size.y, 0});  // Right.
    quad(mesh, {-h.x, -h.y, h.z}, {0, 0, -size.z}, {0, size.y, 0}); // Left.
    quad(mesh, {-h.x, h.y, -h.z}, {size.x, 0, 0}, {0, 0, size.z});  // Top.
    quad(mesh, {-h.x, -h.y, h.z}, {size.x, 0, 0}, {0, 0, -size.z}); // Bottom.
    return mesh;
}

MeshData plane(core::Vec2 size) {
    MeshData mesh;
    // With x as `across` and z as `up`, the normal comes out along +y.
    quad(mesh, {-size.x / 2, 0, -size.y / 2}, {size.x, 0, 0}, {0, 0, size.y});
    return mesh;
}

// Both counts are divisors, so each must be at least 1. The defaults give 11 rows of 17 vertices,
// 187 in all, and 960 indices.
MeshData sphere(float radius, int segments, int rings) {
    MeshData mesh;
    // Rows run from the top pole down. A pole is a whole row of vertices at one point, which
    // differ only in u.
    for (int ring = 0; ring <= rings; ++ring) {
        const float v = static_cast<float>(ring) / static_cast<float>(rings);
        const float polar = v * core::kPi;
        for (int segment = 0; segment <= segments; ++segment) {
            const float u = static_cast<float>(segment) / static_cast<float>(segments);
            const float around = u * 2 * core::kPi;
            const core::Vec3 normal{std::sin(polar) * std::sin(around), std::cos(polar),
                                    std::sin(polar) * std::cos(around)};
            mesh.vertices.push_back(
                {.position = normal * radius, .normal = normal, .uv = {u, v}, .lightmapUv = {u, v}});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            const std::uint32_t a = ring * row + segment;
            const std::uint32_t b = a + row;
            // `a` is on the upper row and `b` right below it. With 17 vertices to a row, the first
            // cell gives 0, 18, 1 and 0, 17, 18. In the rows that touch a pole, one triangle of
            // each cell has no area.
            mesh.indices.insert(mesh.indices.end(), {a, b + 1, a + 1, a, b, b + 1});
        }
    }
    return mesh;
}

MeshData cylinder(float radius, float height, int segments) {
    MeshData mesh;
    const float half = height / 2;
    for (int side = 0; side <= segments; ++side) {
        const float u = static_cast<float>(side) / static_cast<float>(segments);
        const float around = u * 2 * core::kPi;
        const core::Vec3 normal{std::sin(around), 0, std::cos(around)};
        mesh.vertices.push_back(
            {.position = normal * radius + core::Vec3{0, -half, 0}, .normal = normal, .uv = {u, 1}});
        mesh.vertices.push_back({.position = normal * radius + core::Vec3{0, half, 0}, .normal = normal, .uv = {u, 0}});
    }
    for (std::uint32_t side = 0; side < static_cast<std::uint32_t>(segments); ++side) {
        // Side vertices come in pairs, bottom then top, so the next column starts two further on.
        const std::uint32_t a = side * 2;
        mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    // The caps cannot reuse the side's rim vertices, because their normals point along y.
    for (const float y : {half, -half}) {
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        const core::Vec3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
        mesh.vertices.push_back({.position = {0, y, 0}, .normal = normal, .uv = {0.5f, 0.5f}});
        for (int side = 0; side <= segments; ++side) {
            const float around = static_cast<float>(side) / static_cast<float>(segments) * 2 * core::kPi;
            const core::Vec2 at{std::sin(around), std::cos(around)};
            mesh.vertices.push_back(
                {.position = {at.x * radius, y, at.y * radius}, .normal = normal, .uv = at * 0.5f + 0.5f});
        }
        for (std::uint32_t side = 0; side < static_cast<std::uint32_t>(segments); ++side) {
            // The rim follows its centre, and its repeated first point lets `a + 1` serve the last
            // segment without wrapping.
            const std::uint32_t a = centre + 1 + side;
            // The rim runs from +z towards +x, which is clockwise from above but not from below,
            // so the bottom cap swaps two corners.
            if (y > 0) {
                mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
            } else {
                mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
            }
        }
    }
    return mesh;
}

void append(MeshData& into, const MeshData& part, const core::Mat4& placement) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: doubling x turns the
    // direction {1, 1, 0} into {0.5, 1, 0} before it is normalised. The placement must therefore
    // be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{placement}));
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    for (Vertex vertex : part.vertices) {
        vertex.position = placement * core::Vec4{vertex.position, 1};
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        into.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : part.indices)
        into.indices.push_back(base + index);
}

} // namespace render::shapes
