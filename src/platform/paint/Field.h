#pragma once

#include "platform/core/Math.h"

#include <span>
#include <vector>

namespace paint {

// A smooth quantity over a tiling picture, worked out at every `step`-th pixel and read back for each pixel by
// interpolating between its four nearest grid points, wrapping across the picture's edges. Painters use it for the
// quantities that change over many pixels (the noise behind blotches, veins and wear), which so cost a quarter or a
// sixteenth of their price; shape edges are still found for each pixel from the interpolated value, so they stay sharp.
//
// The function takes texture coordinates of pixel centres and must repeat over 0..1 for the picture to stay seamless.
// A picture size that `step` does not divide takes a smaller step that does.
class Field {
public:
    Field() = default;

    // One quantity: function(uv) gives it.
    template <class Function>
    Field(core::IVec2 size, int step, const Function& function)
        : Field(size, step, 1, [&](core::Vec2 uv, std::span<float> out) { out[0] = function(uv); }) {}

    // Several quantities worked out together, where they share work: function(uv, out) fills `channels` values.
    template <class Function>
    Field(core::IVec2 size, int step, int channels, const Function& function) : channels_(std::max(1, channels)) {
        step_ = std::max(1, step);
        while (step_ > 1 && (size.x % step_ != 0 || size.y % step_ != 0))
            --step_;
        grid_ = core::IVec2{std::max(1, size.x / step_), std::max(1, size.y / step_)};
        values_.resize(static_cast<std::size_t>(grid_.x) * static_cast<std::size_t>(grid_.y) *
                       static_cast<std::size_t>(channels_));
        const core::Vec2 pixel{1.0f / static_cast<float>(std::max(size.x, 1)),
                               1.0f / static_cast<float>(std::max(size.y, 1))};
        for (int y = 0; y < grid_.y; ++y)
            for (int x = 0; x < grid_.x; ++x)
                function(core::Vec2{(static_cast<float>(x * step_) + 0.5f) * pixel.x,
                                    (static_cast<float>(y * step_) + 0.5f) * pixel.y},
                         std::span<float>{values_.data() + index(x, y), static_cast<std::size_t>(channels_)});
        inverseStep_ = 1.0f / static_cast<float>(step_);
    }

    // At the pixel (x, y), which lies within the picture.
    float at(int x, int y, int channel = 0) const {
        const int gx = x / step_;
        const int gy = y / step_;
        const float fx = static_cast<float>(x - gx * step_) * inverseStep_;
        const float fy = static_cast<float>(y - gy * step_) * inverseStep_;
        const int nx = gx + 1 == grid_.x ? 0 : gx + 1;
        const int ny = gy + 1 == grid_.y ? 0 : gy + 1;
        const auto value = [&](int px, int py) { return values_[index(px, py) + static_cast<std::size_t>(channel)]; };
        const float top = value(gx, gy) + (value(nx, gy) - value(gx, gy)) * fx;
        const float bottom = value(gx, ny) + (value(nx, ny) - value(gx, ny)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    std::size_t index(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(grid_.x) + static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(channels_);
    }

    int channels_ = 1;
    int step_ = 1;
    float inverseStep_ = 1;
    core::IVec2 grid_{1, 1};
    std::vector<float> values_{0.0f};
};

} // namespace paint
