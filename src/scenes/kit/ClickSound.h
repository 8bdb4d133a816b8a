#pragma once

#include "platform/scene/Object.h"

// The click that every kit control makes when it is used. One sound source on the screen's root object plays it for
// all its controls; a world without sound stays silent.
namespace scenes::kit {

inline constexpr std::string_view kClickRecipe = "ui/click";

void playClick(scene::Object& control);

} // namespace scenes::kit
