/*
 * Keeps one framebuffer, with colour and depth, for each render texture, keyed by its address. The
 * first of() for a texture creates the GL objects and registers the colour texture in the texture
 * cache, so materials that sample the render texture find what was drawn. Each entry also holds a
 * shared pointer, which keeps the address from being reused while it is a key; releaseUnheld()
 * ends that hold.
 */
#include "platform/render/device/RenderTargets.h"

#include "platform/render/device/TextureCache.h"

namespace render::device {

RenderTargets::~RenderTargets() {
    for (const auto& [key, target] : targets_)
        remove(target);
}

void RenderTargets::remove(const Buffers& buffers) {
    glDeleteFramebuffers(1, &buffers.framebuffer);
    glDeleteTextures(1, &buffers.color);
    glDeleteRenderbuffers(1, &buffers.depth);
}

const RenderTargets::Buffers& RenderTargets::of(const RenderTexturePtr& texture) {
    Buffers& target = targets_[texture.get()];
    // The lookup above inserts an empty entry for a new texture, so a zero framebuffer means that
    // the buffers are still to be made.
    if (target.framebuffer) return target;
    target.texture = texture;
    // Texture storage cannot have a side of 0, so an empty size becomes 1 by 1.
    const core::IVec2 size = glm::max(texture->size(), core::IVec2{1, 1});
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    textures_.adopt(texture->texture(), target.color);
    return target;
}

const RenderTargets::Buffers* RenderTargets::find(const RenderTexture& texture) const {
    const auto found = targets_.find(&texture);
    return found == targets_.end() ? nullptr : &found->second;
}

void RenderTargets::releaseUnheld() {
    std::erase_if(targets_, [&](const auto& item) {
        const Buffers& target = item.second;
        // A count of 1 is the map's own pointer. The cache must forget the texture while that
        // pointer can still be followed, before the entry is erased.
        if (target.texture.use_count() > 1) return false;
        textures_.forget(*target.texture->texture());
        remove(target);
        return true;
    });
}

} // namespace render::device
