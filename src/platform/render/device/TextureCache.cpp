#include "platform/render/device/TextureCache.h"

#include <bit>

namespace render::device {
namespace {

// Frames that an unused texture stays on the device, so that a texture that returns soon costs no new upload.
constexpr std::uint64_t kFramesKept = 600;

int levelsFor(core::IVec2 size) { return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))); }

} // namespace

TextureCache::TextureCache() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [texture, entry] : entries_) {
        if (entry.owned) glDeleteTextures(1, &entry.id);
    }
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::bind(const TexturePtr& texture, int unit) {
    GLuint id = white_;
    // An upload binds the new texture too, so it has to happen on the unit that it is meant for.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture) {
        const auto found = entries_.find(texture.get());
        Entry& entry = found != entries_.end() ? found->second : upload(texture);
        entry.lastUsed = frame_;
        if (entry.owned) {
            const auto [first, end] = texture->takeChangedRows();
            if (end > first) {
                const Image& image = texture->image();
                glBindTexture(GL_TEXTURE_2D, entry.id);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.size().x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                                image.pixels().data() + static_cast<std::size_t>(first) * image.size().x);
                if (entry.levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
            }
        }
        id = entry.id;
    }
    glBindTexture(GL_TEXTURE_2D, id);
    return id;
}

void TextureCache::adopt(const TexturePtr& texture, GLuint id) {
    Entry& entry = entries_[texture.get()];
    if (entry.owned && entry.id) glDeleteTextures(1, &entry.id);
    entry = {texture, id, 1, false, frame_};
}

void TextureCache::forget(const Texture& texture) {
    const auto found = entries_.find(&texture);
    if (found == entries_.end()) return;
    if (found->second.owned && found->second.id) glDeleteTextures(1, &found->second.id);
    entries_.erase(found);
}

TextureCache::Entry& TextureCache::upload(const TexturePtr& texture) {
    Entry& entry = entries_[texture.get()];
    entry.texture = texture;
    texture->takeChangedRows();
    const Image& image = texture->image();
    const core::IVec2 size = glm::max(image.size(), core::IVec2{1, 1});
    const Sampling sampling = texture->sampling();
    entry.levels = sampling.hasMipLevels ? levelsFor(size) : 1;
    glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexStorage2D(GL_TEXTURE_2D, entry.levels, GL_RGBA8, size.x, size.y);
    if (!image.pixels().empty())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    if (entry.levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    texture->releasePixels();
    const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Between mip levels the nearer is taken: blending two levels doubles the cost of every textured pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, entry.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    applyLevels(entry);
    return entry;
}

void TextureCache::applyLevels(const Entry& entry) const {
    if (entry.levels <= 1) return;
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::min(droppedLevels_, entry.levels - 1));
}

void TextureCache::setDroppedLevels(int levels) {
    if (levels == droppedLevels_) return;
    droppedLevels_ = levels;
    for (const auto& [texture, entry] : entries_)
        applyLevels(entry);
}

void TextureCache::collect(std::uint64_t frame) {
    frame_ = frame;
    std::erase_if(entries_, [&](auto& item) {
        const Entry& entry = item.second;
        const bool unused = entry.texture.use_count() == 1 && frame - entry.lastUsed > kFramesKept;
        if (unused && entry.owned) glDeleteTextures(1, &entry.id);
        return unused;
    });
}

} // namespace render::device
