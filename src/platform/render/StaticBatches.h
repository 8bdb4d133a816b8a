#pragma once

#include "platform/render/Renderer.h"

#include <span>
#include <vector>

namespace render {

// A piece of one run of a sorted batch: up to kChunkTriangles triangles that lie close together, and the way they
// all face where it is one of the six along the axes. A chunk that faces away from the eye is wholly turned away, and
// the frame can leave it out before the device shades a single corner of it.
struct BatchChunk {
    Bounds bounds;
    std::uint32_t first = 0; // The first triangle, counted from the start of its run.
    std::uint32_t count = 0;
    int facing = kFacingMixed; // 0 to 5: +x, -x, +y, -y, +z, -z; kFacingMixed where the triangles face several ways.

    static constexpr int kFacingMixed = -1;

    // Whether an eye at `eye` sees only the backs of the chunk's triangles, as it does from behind every one of
    // their planes.
    bool facesAwayFrom(core::Vec3 eye) const;
};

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
    // depth before they are shaded. A small one holds them once. The order goes slab by slab of kDrawSlab metres,
    // within a slab cell by cell across it, and within a cell by the way the triangles face, so that each chunk is
    // a small piece of the map that a building can hide whole, and a wall's chunk faces one way.
    int orders = 1;
    // Each run's chunks, run after run, so that the frame can leave out the start of a run that lies behind the eye,
    // the end that lies beyond what it sees, and the walls that it sees from behind. Empty for a small batch.
    std::vector<BatchChunk> chunks;
    // Where each run's chunks begin in `chunks`, and after the last run where they end.
    std::vector<std::size_t> runChunks;
};

inline constexpr int kDrawOrders = 4;
inline constexpr std::size_t kChunkTriangles = 64;
inline constexpr float kDrawSlab = 4;

// Which run of a sorted batch suits an eye looking along `forward`: +x, -x, +z or -z, whichever is nearest.
int drawOrderFor(core::Vec3 forward);

// The renderers that are not static are passed over.
std::vector<StaticBatch> buildStaticBatches(std::span<Renderer* const> renderers);

} // namespace render
