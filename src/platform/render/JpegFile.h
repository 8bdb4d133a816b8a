#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <vector>

namespace render {

// The image as JPEG bytes in 24-bit colour, alpha left out. Quality runs from 1, the smallest, to 100; other values are
// brought into that range. An empty image gives no bytes.
std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality);

} // namespace render
