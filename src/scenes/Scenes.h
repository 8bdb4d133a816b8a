#pragma once

#include "platform/scene/Registry.h"

#include <string_view>

namespace scenes {

inline constexpr std::string_view kFirstScene = "StartScene";

// Every scene and template of the game.
void registerAll(scene::Registry& registry);

} // namespace scenes
