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
};

// The renderers that are not static are passed over.
std::vector<StaticBatch> buildStaticBatches(std::span<Renderer* const> renderers);

} // namespace render
