#pragma once

namespace scene {
class Object;
}
namespace match {
class GenericSpawnManager_modified;
}

// The match HUD's minimap: a panel in the top right corner with a picture of the map drawn from its solids,
// the player's heading and the dots of the player's side. It is a canvas of its own, so that dots that move every
// frame redraw only it, and it shows while `hudMenu` (the in-game HUD) does. Every participant gets a marker: the
// player now, each bot when the spawn manager places it.
namespace scenes::match {

void buildMinimap(scene::Object& hudMenu, ::match::GenericSpawnManager_modified& manager, scene::Object& player);

} // namespace scenes::match
