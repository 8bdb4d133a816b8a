#pragma once

#include "platform/core/Handle.h"
#include "platform/render/Texture.h"

#include <vector>

namespace render {

class Camera;

struct OverlayVertex {
    core::Vec2 position; // Screen pixels from the bottom left.
    core::Vec2 uv;
    Pixel color;
};

// Flat triangles blended over the scene, back to front, already clipped: what the UI hands to the renderer.
struct Overlay {
    // One draw call, of the next `indexCount` indices.
    struct Batch {
        TexturePtr texture;
        std::uint32_t indexCount = 0;

        // Instead of triangles, a batch can be what a camera sees: it fills `viewport`, is cut to `clip`, and lets what
        // lies below show around its models.
        core::Handle<Camera> camera;
        core::Rect viewport;
        core::Rect clip;
        float alpha = 1;
    };

    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace render
