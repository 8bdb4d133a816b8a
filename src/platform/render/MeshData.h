#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <vector>

namespace render {

struct Vertex {
    core::Vec3 position;
    core::Vec3 normal;
    core::Vec2 uv;
    core::Vec2 lightmapUv;
    Pixel color{255, 255, 255, 255}; // Multiplies the material's colour.
};

// Triangles in memory. A triangle (a, b, c) faces along cross(b - a, c - a), so it is clockwise seen from its front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace render
