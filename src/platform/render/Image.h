/*
 * Holds a picture as one row-by-row array of 8-bit pixels, and converts between those and float
 * colours.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace render {

// sRGB, alpha not multiplied in.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255. The
    // test against 0 also turns NaN into 0, since NaN has no defined conversion to a byte.
    static constexpr Pixel from(core::Color color) {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(channel > 0 ? core::clamp01(channel) * 255 + 0.5f : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr core::Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Pixel&) const = default;
};

// A picture in memory. Row 0 is the top one, and texture coordinate (0, 0) is the top left corner.
class Image {
public:
    Image() = default;
    explicit Image(core::IVec2 size, Pixel fill = {})
        : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, fill) {}

    core::IVec2 size() const { return size_; }
    // The caller keeps x and y inside the picture. With a width of 4, (1, 2) is pixel 2 * 4 + 1 =
    // 9, while an x of 4 would land in the next row.
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

private:
    core::IVec2 size_;
    std::vector<Pixel> pixels_;
};

} // namespace render
