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
// built for the camera's eye each time, streamed into buffers of the pass's own and drawn blended, without writing
// depth: what lies on a surface first, then far to near. Lives on the thread of its context.
class EffectPass {
public:
    EffectPass();

    // Builds the geometry of the effects on the camera's layers for its eye, in the order of drawing: the processor's
    // share, which needs no device.
    static void collect(Graphics& graphics, const Camera& camera, EffectGeometry& geometry);

    // Draws geometry collected for the camera, or collects it first when none is given.
    void draw(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection, ProgramSet& programs,
              TextureCache& textures, FrameStats& stats, const EffectGeometry* collected = nullptr);

private:
    EffectGeometry effects_;
    StreamBuffers stream_;
};

} // namespace render::device
