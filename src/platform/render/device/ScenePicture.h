#pragma once

#include "platform/core/Math.h"
#include "platform/render/device/Gl.h"

namespace render::device {

// The picture that the scene is drawn into when it has a resolution or anti-aliasing samples of its own, before it
// is scaled onto the frame's target: a colour and a depth buffer of that size and those samples, and, with samples,
// a plain colour buffer that they are resolved into. Sizes are in pixels. Lives on the thread of its context.
class ScenePicture {
public:
    ScenePicture() = default;
    ~ScenePicture();
    ScenePicture(const ScenePicture&) = delete;
    ScenePicture& operator=(const ScenePicture&) = delete;

    // Makes the buffers anew where the size or the samples changed.
    void ensure(core::IVec2 size, int samples);

    GLuint framebuffer() const { return framebuffer_; }

    // Resolves the samples and scales the picture onto the whole of the target framebuffer.
    void present(GLuint target, core::IVec2 targetSize) const;

private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColor_ = 0;
    core::IVec2 size_{0, 0};
    int samples_ = -1;
};

} // namespace render::device
