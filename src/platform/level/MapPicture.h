#pragma once

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A map's picture of itself, for the map page, the loading panel and the end screen. tools/bake draws it with the
// game's renderer from the map's own viewpoint once the light is baked, and keeps it as a build product beside the
// light: share/talmorix/baked/NAME.picture, the size, then the pixels, row 0 at the top.
namespace level {

// Wide enough for the largest panel that shows it.
inline constexpr core::IVec2 kMapPictureSize{640, 360};

std::filesystem::path mapPictureFile(std::string_view mapName);

bool saveMapPicture(const render::Image& picture, std::uint64_t fingerprint, const std::filesystem::path& file,
                    std::string& why);

// The fingerprint that a picture was drawn for, read without the rest; none for a file that is not one.
std::optional<std::uint64_t> mapPictureFingerprint(const std::filesystem::path& file);

// The map's picture as a sprite whose pixels are read from the file when it is first drawn; the same texture for
// each call. An empty sprite when the bake left no picture, so that the caller shows something else.
render::Sprite mapPicture(std::string_view mapName);

} // namespace level
