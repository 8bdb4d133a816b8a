#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/device/DrawList.h"

#include <array>
#include <vector>

namespace render {
class Graphics;
struct FrameStats;
} // namespace render

namespace render::device {

class ProgramSet;
class TextureCache;

// Draws a camera's collected surfaces in their order, with the surface program of each one's variant, its material's
// textures, colour, blending and culling, its light map and probe, and a skinned mesh's bones. A draw whose program
// changes sends what came before on to the device first. `cameraAlpha` below 1 fades solid surfaces into what lies
// under the camera's picture. Leaves depth writing on and blending off. Lives on the thread of its context.
class SurfacePass {
public:
    void draw(std::span<const DrawItem> items, ProgramSet& programs, TextureCache& textures, const Graphics& graphics,
              const core::Mat4& viewProjection, core::Vec3 eye, float cameraAlpha, FrameStats& stats);

private:
    std::array<core::Vec4, kMostBones * 3> bones_{};
};

} // namespace render::device
