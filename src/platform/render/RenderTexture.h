#pragma once

#include "platform/render/Texture.h"

#include <memory>

namespace render {

// A picture that cameras draw into, and that materials and the UI then show like any other texture. Its pixels live
// on the device only: `texture()` has no image of its own, and reads of it go through `FrameRenderer::capture`.
// Whoever shows the texture keeps the RenderTexture too: once nothing but the renderer holds it, the renderer lets its
// device buffers go at the end of the frame.
class RenderTexture {
public:
    explicit RenderTexture(core::IVec2 size);

    core::IVec2 size() const { return size_; }
    const TexturePtr& texture() const { return texture_; }

    // Rises each time a camera has drawn into it.
    std::uint32_t drawnCount() const { return drawnCount_; }
    void markDrawn() { ++drawnCount_; }

private:
    core::IVec2 size_;
    TexturePtr texture_;
    std::uint32_t drawnCount_ = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace render
