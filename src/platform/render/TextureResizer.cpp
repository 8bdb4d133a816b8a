/*
 * Walks the new image pixel by pixel, maps each centre back into the source, and blends two rows
 * of two pixels, first across and then down, channel by channel.
 */
#include "platform/render/TextureResizer.h"

#include <algorithm>
#include <cmath>

namespace render {

Image TextureResizer::bilinear(const Image& source, core::IVec2 size) {
    const core::IVec2 from = source.size();
    if (from.x <= 0 || from.y <= 0 || size.x <= 0 || size.y <= 0) return {};
    Image scaled{size};
    const float stepX = static_cast<float>(from.x) / static_cast<float>(size.x);
    const float stepY = static_cast<float>(from.y) / static_cast<float>(size.y);
    for (int y = 0; y < size.y; ++y) {
        // The halves line up pixel centres. From 4 rows to 2 the step is 2, so row 0 reads at 0.5,
        // midway between rows 0 and 1; from 2 rows to 4 it would read at -0.25 and is held at 0.
        const float sourceY = std::clamp((static_cast<float>(y) + 0.5f) * stepY - 0.5f, 0.0f, from.y - 1.0f);
        const int y0 = static_cast<int>(sourceY);
        const int y1 = std::min(y0 + 1, from.y - 1);
        const float ty = sourceY - static_cast<float>(y0);
        for (int x = 0; x < size.x; ++x) {
            const float sourceX = std::clamp((static_cast<float>(x) + 0.5f) * stepX - 0.5f, 0.0f, from.x - 1.0f);
            const int x0 = static_cast<int>(sourceX);
            const int x1 = std::min(x0 + 1, from.x - 1);
            const float tx = sourceX - static_cast<float>(x0);
            const auto mix = [&](std::uint8_t Pixel::*channel) {
                const float top = std::lerp(static_cast<float>(source.at(x0, y0).*channel),
                                            static_cast<float>(source.at(x1, y0).*channel), tx);
                const float bottom = std::lerp(static_cast<float>(source.at(x0, y1).*channel),
                                               static_cast<float>(source.at(x1, y1).*channel), tx);
                // A mix of bytes stays within 0 to 255, so the rounded value fits the byte.
                return static_cast<std::uint8_t>(std::lround(std::lerp(top, bottom, ty)));
            };
            scaled.at(x, y) = {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
        }
    }
    return scaled;
}

} // namespace render
