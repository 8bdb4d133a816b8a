#pragma once

#include "platform/level/MapGeometry.h"
#include "platform/scene/Registry.h"
#include "platform/scene/World.h"

#include <array>
#include <string_view>

namespace scenes::match {

// The four maps, by scene name; each is assets/maps/NAME.json.
inline constexpr std::array<std::string_view, 4> kMapScenes{"District", "Morocco", "SnowYard", "TrainingMap"};

void registerMapScenes(scene::Registry& registry);

// The map's part of a match scene: its meshes, colliders, light, kill volume and decoration, the spawn holders and
// markers of both sides, and the dropped-weapons holder. False, after a logged error, for a map that cannot be read.
bool buildMapScene(scene::World& world, std::string_view map);

// The map as it was last built, without its meshes (they belong to the renderers): its size, spawns, solids and
// light, for whoever needs them (the minimap, the map's picture).
const level::MapGeometry* currentMap();

} // namespace scenes::match
