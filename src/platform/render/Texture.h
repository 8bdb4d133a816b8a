#pragma once

#include "platform/render/Image.h"

#include <functional>
#include <memory>
#include <utility>

namespace render {

struct Sampling {
    bool repeats = false;

    // Only textures with mip levels follow the texture quality setting.
    bool hasMipLevels = false;
    // A painted texture that is drawn as it stands can drop its pixels once they are on the device, and paints them
    // again should they be needed; large pictures such as light maps are then held once rather than twice.
    bool keepsPixels = true;
};

// A picture to draw with. It needs no device: the pixels are painted and uploaded when it is first drawn, so a game
// that is not drawn pays nothing for its pictures.
class Texture {
public:
    explicit Texture(Image image, Sampling sampling = {});

    // `paint` fills an image of that size, once, when the pixels are first needed.
    Texture(core::IVec2 size, std::function<void(Image&)> paint, Sampling sampling = {});

    core::IVec2 size() const { return size_; }
    Sampling sampling() const { return sampling_; }
    const Image& image();
    // Frees the pixels of a painted texture that does not keep them (see `Sampling::keepsPixels`); for the uploader.
    void releasePixels();

    // For a texture that changes, such as an atlas: the caller may write the rows from `first` up to `end`, and only
    // those are uploaded again.
    Image& editRows(int first, int end);

    // The rows written since the last call, as [first, end); empty when nothing changed. For the uploader.
    std::pair<int, int> takeChangedRows() {
        return {std::exchange(firstChangedRow_, 0), std::exchange(endOfChangedRows_, 0)};
    }

private:
    core::IVec2 size_;
    Sampling sampling_;
    std::function<void(Image&)> paint_;
    bool painted_ = false;
    Image image_;
    int firstChangedRow_ = 0;
    int endOfChangedRows_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// A part of a texture, as the UI shows it.
struct Sprite {
    TexturePtr texture;
    core::Rect area{{0, 0}, {1, 1}}; // In texture coordinates.
    core::Vec4 border;               // Left, bottom, right and top, in pixels: what a sliced image does not stretch.

    explicit operator bool() const { return texture != nullptr; }
    core::Vec2 size() const { return texture ? area.size() * core::Vec2{texture->size()} : core::Vec2{}; }
};

} // namespace render
