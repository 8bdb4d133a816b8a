#pragma once

#include "platform/scene/Object.h"

// The home page's way to the blueprint screens, with the crafting countdown and the new-skin badge on it.
namespace scenes::main_menu {

void blueprintsButton(scene::Object& content);

} // namespace scenes::main_menu
