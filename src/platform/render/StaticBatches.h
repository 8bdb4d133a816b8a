#pragma once

#include "platform/render/Renderer.h"

#include <span>
#include <vector>

namespace render {

// Unmoving meshes merged into few large ones: one for each material, light map, layer and patch of ground, so that
// a whole map takes few draws and what lies behind the camera is still left out.
struct StaticBatch {
    MeshPtr mesh; // In world space.
    MaterialPtr material;
    TexturePtr lightmap;
    int layer = 0;
    Bounds bounds;
    // A large batch holds its triangles `orders` times over, one run after another in its indices: each run sorted
    // near to far for an eye looking one of the four ways along the ground, so that hidden pixels are rejected by
    // depth before they are shaded. A small one holds them once. The order goes slab by slab of kDrawSlab metres
    // and, within a slab, cell by cell across it, so that each chunk is a small piece of the map that a building
    // can hide whole.
    int orders = 1;
    // The bounds of each run's triangles, kChunkTriangles at a time, run after run, so that the frame can leave out
    // the start of a run that lies behind the eye and the end that lies beyond what it sees. Empty for a small batch.
    std::vector<Bounds> chunks;
};

inline constexpr int kDrawOrders = 4;
inline constexpr std::size_t kChunkTriangles = 64;
inline constexpr float kDrawSlab = 4;

// Which run of a sorted batch suits an eye looking along `forward`: +x, -x, +z or -z, whichever is nearest.
int drawOrderFor(core::Vec3 forward);

// The renderers that are not static are passed over.
std::vector<StaticBatch> buildStaticBatches(std::span<Renderer* const> renderers);

} // namespace render
