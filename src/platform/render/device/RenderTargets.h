#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/render/device/Gl.h"

#include <unordered_map>

namespace render::device {

class TextureCache;

// The framebuffers that cameras draw render textures through: a colour texture, which materials and the UI find in
// the texture cache under the render texture's own texture, and a depth buffer, both at the render texture's size in
// pixels. A target is made when a camera first draws into its texture and let go once nobody but this holds the
// texture. Lives on the thread of its context, with the cache it registers in.
class RenderTargets {
public:
    struct Buffers {
        RenderTexturePtr texture;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };

    explicit RenderTargets(TextureCache& textures) : textures_(textures) {}
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    const Buffers& of(const RenderTexturePtr& texture);

    // Null if no camera has drawn into the texture yet.
    const Buffers* find(const RenderTexture& texture) const;

    // Deletes the buffers of the render textures that nobody but the renderer holds any longer.
    void releaseUnheld();

private:
    static void remove(const Buffers& buffers);

    TextureCache& textures_;
    std::unordered_map<const RenderTexture*, Buffers> targets_;
};

} // namespace render::device
