#pragma once

#include "platform/render/FrameRenderer.h"

#include <memory>
#include <string>

namespace render {

// The bits of each part of a drawing surface's pixels, as a driver keys the code it compiles by them.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 0;
    int samples = 0;

    // That of the framebuffer bound in the current context.
    static SurfaceFormat ofCurrent();

    bool operator==(const SurfaceFormat&) const = default;
};

// A drawing context without a display, on the device's own driver (on a machine without a graphics card, the
// driver's software renderer), with a framebuffer of a fixed size to draw frames into. It is current on the calling
// thread from creation to destruction; each thread may have one.
class OffscreenContext {
public:
    // Null, with the reason in `why`, where no context can be had at all.
    static std::unique_ptr<OffscreenContext> create(core::IVec2 size, std::string& why);

    // The same with a surface of its own in exactly that format, such as a window's, which `surface()` draws into;
    // null where the driver offers no such surface.
    static std::unique_ptr<OffscreenContext> createWithSurface(core::IVec2 size, const SurfaceFormat& format,
                                                               std::string& why);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    DrawTarget target() const { return {framebuffer_, size_}; }
    DrawTarget surface() const { return {0, size_}; }
    void resize(core::IVec2 size);

private:
    struct Egl;
    static std::unique_ptr<OffscreenContext> make(core::IVec2 size, const SurfaceFormat* format, std::string& why);
    explicit OffscreenContext(std::unique_ptr<Egl> egl, core::IVec2 size);

    std::unique_ptr<Egl> egl_;
    core::IVec2 size_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
};

} // namespace render
