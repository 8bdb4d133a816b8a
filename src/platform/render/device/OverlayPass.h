#pragma once

#include "platform/render/Overlay.h"
#include "platform/render/device/StreamBuffers.h"

#include <functional>

namespace render {
struct FrameStats;
}

namespace render::device {

class ProgramSet;
class TextureCache;

// Draws the UI's overlay over the whole target, without depth, in its batches' order. A batch that shows a camera
// hands it to `drawCamera` with the size of its viewport in pixels and its fade, after setting the viewport and a
// scissor to the batch's clip; the overlay goes on drawing over it. Pixel rectangles have their origin at the bottom
// left. Lives on the thread of its context.
class OverlayPass {
public:
    using DrawCamera = std::function<void(Camera& camera, core::IVec2 size, float alpha)>;

    OverlayPass();

    void draw(const Overlay& overlay, core::IVec2 targetSize, ProgramSet& programs, TextureCache& textures,
              FrameStats& stats, const DrawCamera& drawCamera);

private:
    StreamBuffers stream_;
};

} // namespace render::device
