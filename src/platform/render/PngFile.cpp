/*
 * Saves images through stb_image_write as four-channel PNGs with tightly packed rows, turning
 * empty images away first.
 */
#include "platform/render/PngFile.h"

#include <stb_image_write.h>

namespace render {

bool writePng(const Image& image, const std::filesystem::path& path) {
    const core::IVec2 size = image.size();
    if (size.x <= 0 || size.y <= 0) return false;
    return stbi_write_png(path.c_str(), size.x, size.y, 4, image.pixels().data(), size.x * 4) != 0;
}

} // namespace render
