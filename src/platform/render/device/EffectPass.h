#pragma once

#include "platform/render/Effect.h"
#include "platform/render/device/StreamBuffers.h"

namespace render {
class Camera;
class Graphics;
struct FrameStats;
} // namespace render

namespace render::device {

class ProgramSet;
class TextureCache;

// Draws the effects on a camera's layers, such as particles, trails and decals, after its surfaces: their geometry is
// built for the camera's eye each time, streamed into buffers of the pass's own and drawn far to near, blended,
// without writing depth. Lives on the thread of its context.
class EffectPass {
public:
    EffectPass();

    void draw(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection, ProgramSet& programs,
              TextureCache& textures, FrameStats& stats);

private:
    EffectGeometry effects_;
    StreamBuffers stream_;
};

} // namespace render::device
