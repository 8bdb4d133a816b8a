#pragma once

#include "platform/scene/World.h"

// The three blueprint scenes: the skins browser with crafting, the reel, and the black market.
namespace scenes::blueprints {

void buildWeaponsMenu(scene::World& world);
void buildSlotMenu(scene::World& world);
void buildBlackMarketMenu(scene::World& world);

} // namespace scenes::blueprints
