#pragma once

#include "platform/level/MapGeometry.h"

#include <filesystem>
#include <string>

// Draws a map's own picture with the game's renderer, off screen, from the map's viewpoint and in its baked light.
namespace bake {

// The fingerprint of what the picture shows: the geometry, its light and the viewpoint.
std::uint64_t pictureFingerprint(const level::MapGeometry& map);

// False, with the reason, where nothing can be drawn (no graphics device) or the file cannot be written.
bool drawMapPicture(level::MapGeometry map, const std::filesystem::path& lightFile, const std::filesystem::path& file,
                    std::string& why);

} // namespace bake
