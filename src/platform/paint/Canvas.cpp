#include "platform/paint/Canvas.h"

namespace paint {

core::Color mix(core::Color a, core::Color b, float t) { return a + (b - a) * t; }

float luma(core::Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

core::Color lighter(core::Color color, float amount) { return mix(color, core::kWhite.withAlpha(color.a), amount); }

core::Color darker(core::Color color, float amount) { return mix(color, core::kBlack.withAlpha(color.a), amount); }

float smoothstep(float from, float to, float value) {
    const float t = core::inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

Canvas::Canvas(core::IVec2 size, core::Color fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

void Canvas::writeTo(render::Image& image) const {
    std::span<render::Pixel> out = image.pixels();
    for (std::size_t i = 0; i < pixels_.size() && i < out.size(); ++i)
        out[i] = render::Pixel::from(pixels_[i]);
}

} // namespace paint
