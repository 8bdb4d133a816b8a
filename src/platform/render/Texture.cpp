/*
 * Paints a picture on first request and can drop the pixels and paint them again, since the
 * painter is held on to wherever the pixels are not.
 */
#include "platform/render/Texture.h"

#include <utility>

namespace render {

Texture::Texture(Image image, Sampling sampling) : size_(image.size()), sampling_(sampling), image_(std::move(image)) {}

Texture::Texture(core::IVec2 size, std::function<void(Image&)> paint, Sampling sampling)
    : size_(size), sampling_(sampling), paint_(std::move(paint)) {}

const Image& Texture::image() {
    if (paint_ && !painted_) {
        image_ = Image{size_};
        painted_ = true;
        if (sampling_.keepsPixels) {
            std::exchange(paint_, nullptr)(image_);
        } else {
            paint_(image_);
        }
    }
    return image_;
}

void Texture::releasePixels() {
    if (sampling_.keepsPixels || !paint_) return;
    image_ = Image{};
    painted_ = false;
}

Image& Texture::editRows(int first, int end) {
    image();
    // Equal ends mean no change is waiting, so the first edit sets the start itself: rows 8 to 12
    // give 8, not the minimum with 0.
    firstChangedRow_ = firstChangedRow_ == endOfChangedRows_ ? first : std::min(firstChangedRow_, first);
    endOfChangedRows_ = std::max(endOfChangedRows_, end);
    return image_;
}

} // namespace render
