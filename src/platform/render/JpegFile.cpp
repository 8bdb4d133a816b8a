/*
 * Packs the pixels into RGB triples and has stb_image_write encode them, collecting the result
 * through a callback.
 */
#include "platform/render/JpegFile.h"

#include <stb_image_write.h>

#include <algorithm>

namespace render {

std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality) {
    const core::IVec2 size = image.size();
    if (size.x <= 0 || size.y <= 0) return {};
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels().size() * 3);
    for (const Pixel pixel : image.pixels())
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

    std::vector<std::uint8_t> bytes;
    // The writer hands over its output in pieces, so each call appends to what came before; the
    // context is the address of `bytes`.
    const auto append = [](void* context, void* data, int count) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), begin, begin + count);
    };
    // Zero means failure: pieces already appended are dropped, so the caller gets no half-written
    // file.
    if (stbi_write_jpg_to_func(append, &bytes, size.x, size.y, 3, rgb.data(), std::clamp(quality, 1, 100)) == 0)
        return {};
    return bytes;
}

} // namespace render
