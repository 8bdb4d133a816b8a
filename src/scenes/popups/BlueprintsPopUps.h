#pragma once

#include "platform/scene/Object.h"

#include <string_view>

// The templates of the blueprint screens.
namespace scenes::popups {

inline constexpr std::string_view kSkinTile = "Prefabs/Blueprints/SkinTile";

// One skin of the skins browser: its picture over its tier's colour, its progress, and marks for new, selectable and
// selected.
void skinTile(scene::Object& root);

} // namespace scenes::popups
