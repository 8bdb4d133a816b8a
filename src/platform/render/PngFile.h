#pragma once

#include "platform/render/Image.h"

#include <filesystem>

namespace render {

// Writes the image as a PNG file, replacing any file there. False if it cannot be written.
bool writePng(const Image& image, const std::filesystem::path& path);

} // namespace render
