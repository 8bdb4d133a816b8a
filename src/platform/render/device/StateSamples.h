#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/device/StreamBuffers.h"

#include <functional>

namespace render::device {

class MeshCache;
class OverlayPass;
class ProgramSet;
class SurfacePass;
class TextureCache;

// Draws that a frame makes with each program, in each state that its pass sets. A software drawer compiles code of its
// own for every mix of program, blending, depth test, vertex layout, texture sampling and the target's pixel format,
// so a program that has been drawn with once still costs a compile the first time a screen draws it another way. Drawn
// once each into a surface in the window's format, these leave that code in the driver's cache: each surface variant
// opaque (also fading, as between UI layers), transparent and additive, on a white, a repeating or a clamped texture
// with mip levels; the sky; the effects; the overlay's kinds of pictures. Lives on the thread of its context.
class StateSamples {
public:
    struct Passes {
        ProgramSet& programs;
        TextureCache& textures;
        MeshCache& meshes;
        SurfacePass& surfaces;
        OverlayPass& overlay;
        std::function<void(const Graphics&, const core::Mat4&)> drawSky;
    };

    StateSamples();

    static std::size_t count();

    // Draws the sample of that number into the bound framebuffer, which is `size` pixels and has a depth buffer.
    void draw(std::size_t index, core::IVec2 size, const Passes& passes);

private:
    // With a material of that blending and texture, in a camera that fades or not.
    void drawSurface(int variant, Material material, bool fading, const Passes& passes);
    void drawEffect(std::size_t look, const Passes& passes);
    void drawOverlay(core::IVec2 size, const Passes& passes);

    Graphics graphics_;
    MeshPtr plain_;
    MeshPtr skinned_;
    std::array<TexturePtr, 5> textures_;
    StreamBuffers effectStream_;
    FrameStats stats_;
};

} // namespace render::device
