/*
 * Fills a float canvas with one colour and later converts it pixel by pixel into an image.
 */
#include "platform/paint/Canvas.h"

namespace paint {

Canvas::Canvas(core::IVec2 size, core::Color fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

void Canvas::writeTo(render::Image& image) const {
    // The shorter buffer ends the loop; spare image pixels keep their values.
    std::span<render::Pixel> out = image.pixels();
    for (std::size_t i = 0; i < pixels_.size() && i < out.size(); ++i)
        out[i] = render::Pixel::from(pixels_[i]);
}

} // namespace paint
