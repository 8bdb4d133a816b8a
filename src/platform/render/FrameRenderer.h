#pragma once

#include "platform/core/Color.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/World.h"

#include <memory>

namespace render {

// Where a frame goes: a framebuffer of the current context (0 for a window's own) and its size in pixels. It has a
// depth buffer, since the scene may be drawn straight into it.
struct DrawTarget {
    unsigned framebuffer = 0;
    core::IVec2 size;
};

// Draws the world's Graphics into the current drawing context: every camera in order, the sky, the effects, then the
// UI's overlay at the target's full size. The window and the off-screen context use this same code. It lives on the
// thread of its context, and must be destroyed while that context is current.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Compiles every program and draws with each once, out of sight, so that no compiler stalls a frame in play.
    // Call it behind a loading screen.
    void warmUp();

    // The same without waiting: a few threads compile every program, each in a drawing context of its own, which
    // fills the driver's shader cache, and each frame drawn from now on takes in the programs they have finished,
    // which are then quick to make again. The first frames can show at once, with the one program they need. Where no
    // second context can be had, each frame compiles one program itself. Then the threads draw with each program in
    // each state that the passes set, into a surface in the format that frames go into (the bound framebuffer's, the
    // window's, or the renderer's own picture's when it draws into one: choose that first), so that the first frame
    // of a screen finds in the cache what a driver compiles for those states too.
    void warmUpInBackground();

    // Whether every program has been compiled and drawn with once.
    bool isWarm() const;

    // Does the processor's share of the next frame ahead of drawing it: what each camera of the picture sees, culled,
    // sorted and posed. It touches no device state, so it may run on another thread than the context's, such as while
    // the context's thread shows the last picture; `draw` then hands the device what it gathered. Nothing else may
    // use the renderer or the world meanwhile, and the world must not change until `draw`.
    void prepare(scene::World& world, DrawTarget target);

    // Hands the frame to the device without waiting for it: the rasterizer goes on while the caller does other work,
    // until the picture is shown or read. Without a `prepare` for this frame, it prepares the frame first.
    void draw(scene::World& world, DrawTarget target);

    // Whether the device draws on the processor, as a software renderer does.
    bool drawsOnTheProcessor() const;

    // With a picture of its own, each frame is drawn into the renderer's picture, and `show` copies it into the
    // target later, instead of each frame going straight into the target. Where showing the target sends it to a
    // display server, the server so takes in one picture while the next is drawn, which it otherwise could not touch
    // until the server is done.
    void drawIntoOwnPicture(bool own);

    // Copies the picture drawn last into the target, to be shown; without a picture of its own it does nothing. It
    // may run while `prepare` runs on another thread.
    void show(DrawTarget target);

    // What the target shows now, row 0 at the top.
    Image capture(DrawTarget target) const;

    // What the render texture holds, row 0 at the top; empty if no camera has drawn into it yet.
    Image capture(const RenderTexture& texture) const;

    // The most anti-aliasing samples that this device gives.
    int mostSamples() const;

    // Fills the target with one colour, such as the loading screen's before anything else can be drawn.
    static void showColor(core::Color color, DrawTarget target);

    // One full-screen, depth-tested triangle that multiplies two textures: the cheapest frame that still fills every
    // pixel, to measure what the machine can do at all.
    void drawFillTest(DrawTarget target);

private:
    struct Device;
    class Background;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Background> background_;
};

} // namespace render
