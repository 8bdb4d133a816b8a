#pragma once

#include "platform/scene/Registry.h"

#include <string_view>

namespace drive {

inline constexpr std::string_view kFirstPersonYard = "FirstPersonYard";

// A developers' yard for walking the first-person player by script: a floor, walls, stairs, a ramp and boxes, the
// player with a box gun in hand, and the touch controls. It is not one of the game's scenes.
void registerFirstPersonYard(scene::Registry& registry);

} // namespace drive
