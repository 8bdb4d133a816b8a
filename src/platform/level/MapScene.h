#pragma once

#include "platform/level/BakedLight.h"
#include "platform/level/MapGeometry.h"
#include "platform/scene/World.h"

namespace level {

// The objects that a map stands in the world as. Decoration hangs under `decals` and `effects`, so that switching
// those two off leaves the game as it plays.
struct BuiltMap {
    scene::Object* root = nullptr;
    scene::Object* decals = nullptr;
    scene::Object* effects = nullptr;
    scene::Object* killVolume = nullptr;
    bool hasBakedLight = false;
};

// Indoors the open air's sound drops to a murmur, and outside it comes back to its own level.
inline constexpr float kAmbienceOutdoors = 0.28f;
inline constexpr float kAmbienceIndoors = 0.1f;

// Puts the map's meshes, colliders, sky, kill volume and effects into the world, under a root object named after the
// map. Unmoving meshes are static, so the renderer batches them; baked surfaces take the light map when `light`
// belongs to this geometry, and the renderer's own sun and sky otherwise (with a logged warning), so a map without
// its bake still plays.
// The meshes move out of `map` into the renderers, so that a map's vertices are held once; what else the map says
// (its spawns, size and light) stays.
BuiltMap buildMapObjects(scene::World& world, MapGeometry& map, std::optional<BakedLight> light);

// The baked light of the map, if the bake wrote one that fits this geometry.
std::optional<BakedLight> bakedLightFor(const MapGeometry& map);

// The painted textures of map surfaces, under "Textures/Map/".
void addMapTextures(scene::World& world);

// The physics world's solid triangles, for anything that needs the map's shape without a world (the light baker).
struct SolidTriangles {
    std::vector<core::Vec3> vertices;
    std::vector<std::uint32_t> indices;
};
SolidTriangles solidTriangles(const MapGeometry& map, bool seeThrough);

} // namespace level
