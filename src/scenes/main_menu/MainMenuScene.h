#pragma once

#include "platform/scene/World.h"

// "MainMenu": the side bar of pages, the top bar with the level badge, the wallet and its popups, the home stage, and
// the play page from which a match starts. "LoadingMenu": the chosen map's panel while the map loads.
namespace scenes::main_menu {

void buildMainMenu(scene::World& world);
void buildLoadingMenu(scene::World& world);

} // namespace scenes::main_menu
