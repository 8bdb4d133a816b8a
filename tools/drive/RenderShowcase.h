#pragma once

#include "platform/scene/Registry.h"

#include <string_view>

namespace drive {

inline constexpr std::string_view kRenderShowcase = "RenderShowcase";

// A developers' scene that shows what the renderer can do: lit low-poly shapes on paving under a clouded sky with
// haze, a stickered crate, smoke, a trail, a decal and 3D text. It is not one of the game's scenes.
void registerRenderShowcase(scene::Registry& registry);

} // namespace drive
