#include "platform/render/device/TextureCache.h"

#include <array>
#include <bit>

namespace render::device {
namespace {

// Frames that an unused texture stays on the device, so that a texture that returns soon costs no new upload.
constexpr std::uint64_t kFramesKept = 600;

int levelsFor(core::IVec2 size) { return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))); }

// The next smaller mip level: each side halved (down to one pixel), each pixel the rounded mean of the two by two
// block it covers, which is what a device's own filter makes of an even picture.
Image halved(const Image& image) {
    const core::IVec2 from = image.size();
    Image half{glm::max(from / 2, core::IVec2{1, 1})};
    for (int y = 0; y < half.size().y; ++y) {
        const int top = std::min(2 * y, from.y - 1);
        const int bottom = std::min(2 * y + 1, from.y - 1);
        for (int x = 0; x < half.size().x; ++x) {
            const int left = std::min(2 * x, from.x - 1);
            const int right = std::min(2 * x + 1, from.x - 1);
            const std::array<Pixel, 4> block{image.at(left, top), image.at(right, top), image.at(left, bottom),
                                             image.at(right, bottom)};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                int sum = 2;
                for (const Pixel& pixel : block)
                    sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// Writes the rows [first, end) of the picture into the bound texture, and every smaller level anew. The levels are
// made here rather than by the device: a software device makes them by drawing into the texture, and from then on
// the first draw with it in each frame waited for all the drawing queued before it.
void writePicture(const Image& image, int levels, int first, int end) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.size().x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels().data() + static_cast<std::size_t>(first) * image.size().x);
    Image level;
    for (int index = 1; index < levels; ++index) {
        level = halved(index == 1 ? image : level);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.size().x, level.size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels().data());
    }
}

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
        writeEdits(entry);
        id = entry.id;
    }
    glBindTexture(GL_TEXTURE_2D, id);
    return id;
}

void TextureCache::writeEdits(const Entry& entry) {
    if (!entry.owned) return;
    const auto [first, end] = entry.texture->takeChangedRows();
    if (end <= first) return;
    glBindTexture(GL_TEXTURE_2D, entry.id);
    writePicture(entry.texture->image(), entry.levels, first, end);
}

void TextureCache::writeAllEdits() {
    glActiveTexture(GL_TEXTURE0);
    for (const auto& [texture, entry] : entries_)
        writeEdits(entry);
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
    glTexStorage2D(GL_TEXTURE_2D, entry.levels, GL_RGBA8, size.x, size.y);
    if (!image.pixels().empty()) writePicture(image, entry.levels, 0, size.y);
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
