#include "platform/render/Texture.h"

#include <utility>

namespace render {

Texture::Texture(Image image, Sampling sampling) : size_(image.size()), sampling_(sampling), image_(std::move(image)) {}

Texture::Texture(core::IVec2 size, std::function<void(Image&)> paint, Sampling sampling)
    : size_(size), sampling_(sampling), paint_(std::move(paint)) {}

const Image& Texture::image() {
    if (paint_) {
        image_ = Image{size_};
        std::exchange(paint_, nullptr)(image_);
    }
    return image_;
}

Image& Texture::editRows(int first, int end) {
    image();
    firstChangedRow_ = firstChangedRow_ == endOfChangedRows_ ? first : std::min(firstChangedRow_, first);
    endOfChangedRows_ = std::max(endOfChangedRows_, end);
    return image_;
}

} // namespace render
