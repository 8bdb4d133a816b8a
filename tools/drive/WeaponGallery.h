#pragma once

#include "platform/scene/Registry.h"

#include <string_view>

namespace drive {

// A developer's contact sheet of every weapon shape, and of one gun in each tier with stickers, a silencer and a kill
// tracker. Only talmorix-drive registers it.
inline constexpr std::string_view kWeaponGallery = "WeaponGallery";

void registerWeaponGallery(scene::Registry& registry);

} // namespace drive
