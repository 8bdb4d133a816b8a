#pragma once

#include "platform/render/Texture.h"
#include "platform/render/device/Gl.h"

#include <unordered_map>

namespace render::device {

// The device copies of textures. A texture is uploaded when it is first drawn and again where its rows were edited;
// a copy is let go once nothing but the cache holds its texture.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A white pixel stands in for a null texture, so that a colour alone can be drawn.
    GLuint bind(const TexturePtr& texture, int unit);

    // Uploads the rows edited since the last upload of every texture on the device. Done before a frame's first draw,
    // an edit never waits for drawing of the same frame that samples the old pixels.
    void writeAllEdits();
    GLuint white() const { return white_; }

    // A texture whose pixels a framebuffer draws, registered so that materials and the UI find it.
    void adopt(const TexturePtr& texture, GLuint id);
    // Drops an adopted texture's entry; its owner deletes the device texture.
    void forget(const Texture& texture);

    // Applies the dropped mip levels to every texture that has levels.
    void setDroppedLevels(int levels);

    // Lets go of what was not drawn for a while and is held by nobody else.
    void collect(std::uint64_t frame);

private:
    struct Entry {
        TexturePtr texture;
        GLuint id = 0;
        int levels = 1;
        bool owned = true;
        std::uint64_t lastUsed = 0;
    };

    Entry& upload(const TexturePtr& texture);
    void writeEdits(const Entry& entry);
    void applyLevels(const Entry& entry) const;

    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
    int droppedLevels_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace render::device
