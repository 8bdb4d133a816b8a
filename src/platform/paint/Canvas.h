#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Image.h"

#include <vector>

// Colour arithmetic and a float canvas that the painters draw on before the picture is rounded into an image.
namespace paint {

// Inline, because the painters call these for every pixel.
constexpr core::Color mix(core::Color a, core::Color b, float t) { return a + (b - a) * t; }
constexpr float luma(core::Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }
constexpr core::Color lighter(core::Color color, float amount) {
    return mix(color, core::kWhite.withAlpha(color.a), amount);
}
constexpr core::Color darker(core::Color color, float amount) {
    return mix(color, core::kBlack.withAlpha(color.a), amount);
}

// 0 below `from`, 1 above `to`, smooth between.
constexpr float smoothstep(float from, float to, float value) {
    const float t = core::inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

class Canvas {
public:
    Canvas(core::IVec2 size, core::Color fill);

    core::IVec2 size() const { return size_; }
    core::Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }

    // Texture coordinates of a pixel's centre.
    core::Vec2 uvOf(int x, int y) const {
        return {(static_cast<float>(x) + 0.5f) / static_cast<float>(size_.x),
                (static_cast<float>(y) + 0.5f) / static_cast<float>(size_.y)};
    }

    // Blends the colour over every pixel within `radius` (in texture coordinates) of `function`'s shape, where
    // `coverage` gives 0..1 for a point; the shape is visited only within its bounds, wrapping across the edges so
    // that a tiling picture stays seamless.
    template <class Coverage>
    void blend(core::Vec2 centre, float radius, core::Color color, const Coverage& coverage) {
        const int x0 = static_cast<int>(std::floor((centre.x - radius) * static_cast<float>(size_.x)));
        const int x1 = static_cast<int>(std::ceil((centre.x + radius) * static_cast<float>(size_.x)));
        const int y0 = static_cast<int>(std::floor((centre.y - radius) * static_cast<float>(size_.y)));
        const int y1 = static_cast<int>(std::ceil((centre.y + radius) * static_cast<float>(size_.y)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float amount = coverage(uvOf(x, y)) * color.a;
                if (amount <= 0) continue;
                core::Color& pixel = at((x % size_.x + size_.x) % size_.x, (y % size_.y + size_.y) % size_.y);
                pixel = mix(pixel, color.withAlpha(pixel.a), amount);
            }
    }

    void writeTo(render::Image& image) const;

private:
    core::IVec2 size_;
    std::vector<core::Color> pixels_;
};

} // namespace paint
