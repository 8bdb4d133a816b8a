#pragma once

#include "platform/scene/Registry.h"

#include <string_view>

namespace drive {

// A developer's look at the finished soldiers of both sides on a bright ground: one walking, one strafing, one
// crouching and one aiming, each holding a rifle, and a pair standing 40 m away. "SoldiersFar" leaves out the near
// ones, so that the far pair shows as a player sees it at that distance. Only talmorix-drive registers them.
inline constexpr std::string_view kSoldiers = "Soldiers";
inline constexpr std::string_view kSoldiersFar = "SoldiersFar";

// Both sides in the home page's stage pose, close up.
inline constexpr std::string_view kSoldierStage = "SoldierStage";

void registerSoldierLineup(scene::Registry& registry);

} // namespace drive
