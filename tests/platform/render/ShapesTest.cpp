#include "platform/render/Shapes.h"

#include <gtest/gtest.h>

namespace render {
namespace {

// For each triangle, whether its corners turn one way about the surface's outward normal (+1) or the other (-1).
std::vector<int> windings(const MeshData& mesh) {
    std::vector<int> turns;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const core::Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-6f) continue; // The sphere's poles have triangles of no area.
        turns.push_back(glm::dot(face, a.normal + b.normal + c.normal) > 0 ? 1 : -1);
    }
    return turns;
}

TEST(Shapes, EveryTriangleFacesOutwardsAsTheBoxesDo) {
    const int front = windings(shapes::box({1, 2, 3})).front();
    for (const auto& [name, mesh] :
         {std::pair{"box", shapes::box({1, 2, 3})}, std::pair{"plane", shapes::plane({4, 4})},
          std::pair{"sphere", shapes::sphere(1, 12, 8)}, std::pair{"cylinder", shapes::cylinder(0.5f, 2, 10)}}) {
        const std::vector<int> turns = windings(mesh);
        ASSERT_FALSE(turns.empty()) << name;
        EXPECT_EQ(std::ranges::count(turns, front), std::ssize(turns)) << name << " has faces turned inwards";
    }
}

} // namespace
} // namespace render
