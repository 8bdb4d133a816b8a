#pragma once

#include "platform/render/FrameRenderer.h"

#include <memory>
#include <string>

namespace render {

// A drawing context without a display, on the device's own driver (on a machine without a graphics card, the
// driver's software renderer), with a framebuffer of a fixed size to draw frames into. It is current on the calling
// thread from creation to destruction. One exists at a time.
class OffscreenContext {
public:
    // Null, with the reason in `why`, where no context can be had at all.
    static std::unique_ptr<OffscreenContext> create(core::IVec2 size, std::string& why);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    DrawTarget target() const { return {framebuffer_, size_}; }
    void resize(core::IVec2 size);

private:
    struct Egl;
    explicit OffscreenContext(std::unique_ptr<Egl> egl, core::IVec2 size);

    std::unique_ptr<Egl> egl_;
    core::IVec2 size_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
};

} // namespace render
