/*
 * Holds an offscreen colour and depth buffer for the scene and copies the colour to another
 * framebuffer. ensure() must run before drawing, and present() afterwards reads the size and
 * samples that it stored. Both leave framebuffer bindings changed, so callers bind what they need
 * next.
 */
#include "platform/render/device/ScenePicture.h"

namespace render::device {

// Names that were never generated are 0, which the delete calls ignore.
ScenePicture::~ScenePicture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    const GLuint renderbuffers[] = {color_, depth_, resolveColor_};
    glDeleteRenderbuffers(3, renderbuffers);
}

void ScenePicture::ensure(core::IVec2 size, int samples) {
    // The sample count starts at -1, so the first call with 0 or more samples always goes on to
    // make the buffers.
    if (size == size_ && samples == samples_) return;
    size_ = size;
    samples_ = samples;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenFramebuffers(1, &resolveFramebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glGenRenderbuffers(1, &resolveColor_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // With 0 samples the main buffer can be read directly, and the resolve buffer gets no new
    // storage.
    if (samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    }
}

void ScenePicture::present(GLuint target, core::IVec2 targetSize) const {
    GLuint source = framebuffer_;
    // OpenGL ES resolves samples only between rectangles of the same size, so resolving and
    // scaling take two blits. Without samples the first is skipped.
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFramebuffer_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Equal sizes copy pixel for pixel; any other ratio is smoothed.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                      size_ == targetSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace render::device
