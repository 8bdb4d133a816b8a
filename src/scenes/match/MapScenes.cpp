/*
 * Registers each map as a scene and builds its part of a match: the geometry first, then spawns,
 * navigation and the dropped-weapons holder. The latest geometry stays in lastMap, which the steps
 * read and currentMap lends out.
 */
#include "scenes/match/MapScenes.h"

#include "match/spawn/BotSpawnPointRepresentation.h"
#include "platform/bots/Navigator.h"
#include "platform/core/ProcessState.h"
#include "platform/first_person/SpawnMarker.h"
#include "platform/level/MapFile.h"
#include "platform/level/MapScene.h"
#include "scenes/match/MatchSceneObjects.h"
#include "state/GlobalVars.h"

namespace scenes::match {
namespace {

// Replaced on every build, even a failed one, which leaves it empty.
std::optional<level::MapGeometry> lastMap;
const core::ResetOnRestart forgetMap{[] { lastMap.reset(); }};

// Turns each spawn place into three objects at the same spot: a bot position under the side's
// holder, and two free-standing markers, one for each tag.
void addSpawns(scene::World& world, const level::MapGeometry& map) {
    for (std::size_t side = 0; side < 2; ++side) {
        scene::Object& holder = world.create(side == 0 ? "Team 1 spawn positions" : "Team 2 spawn positions");
        holder.setTag(side == 0 ? kTeam1SpawnPositions : kTeam2SpawnPositions);
        // Numbering starts at 1 on both sides, so each can have a "PlayerSpawn 1"; the tag tells
        // them apart, not the name.
        int number = 0;
        for (const level::SpawnPlace& place : map.spawns[side]) {
            ++number;
            scene::Object& position = holder.addChild(fmt::format("SpawnPosition {}", number));
            position.setPosition(place.position);
            position.setEulerAngles({0, place.yaw, 0});
            position.add<::match::BotSpawnPointRepresentation>();
            for (const std::string_view tag : side == 0 ? std::array{kTeam1SpawnPoints, kTeam1DefuseSpawnPoints}
                                                        : std::array{kTeam2SpawnPoints, kTeam2DefuseSpawnPoints}) {
                scene::Object& marker = world.create(tag == kTeam1SpawnPoints || tag == kTeam2SpawnPoints
                                                         ? fmt::format("PlayerSpawn {}", number)
                                                         : fmt::format("DefuseSpawn {}", number));
                marker.setTag(tag);
                marker.setPosition(place.position);
                marker.setEulerAngles({0, place.yaw, 0});
                marker.add<first_person::SpawnMarker>();
            }
        }
    }
}

// The bots walk the mesh that the baker built for the map; without it the map still plays, with bots that stand.
void addNavigation(scene::World& world, std::string_view name) {
    auto* navigator = world.findSystem<bots::Navigator>();
    if (!navigator) return;
    std::string why;
    std::optional<bots::NavMeshData> mesh = bots::loadNavMesh(level::bakedNavigationFile(name), why);
    // setMesh runs only when a mesh was loaded, and both steps report through the same string, so
    // one warning serves either failure.
    if (!mesh || !navigator->setMesh(std::move(*mesh), why))
        core::logWarning("{} has no navigation mesh: {}", name, why);
}

} // namespace

// Null before the first load and after a failed one. The pointer leads into lastMap itself, so do
// not keep it across another build.
const level::MapGeometry* currentMap() { return lastMap ? &*lastMap : nullptr; }

bool buildMapScene(scene::World& world, std::string_view name) {
    // Every match on a map is played against bots. The menu says so before it loads the map; a map opened any other
    // way must not count its money as an online match does.
    state::GlobalVars.isSinglePlayer = true;
    lastMap = level::loadMap(name);
    // At this point nothing has been created in the world, but isSinglePlayer is already set.
    if (!lastMap) return false;
    const level::BuiltMap built =
        level::buildMapObjects(world, *lastMap, level::bakedLightFor(*lastMap), kPlayerObject);
    built.decals->setTag(kInGameDecals);
    built.effects->setTag(kInGameEffects);
    addSpawns(world, *lastMap);
    addNavigation(world, name);
    world.create(kDroppedWeaponsHolder);
    return true;
}

void registerMapScenes(scene::Registry& registry) {
    // The lambda copies a view and not the text, which works because the names are literals that
    // last as long as the program.
    for (const std::string_view map : kMapScenes)
        registry.addScene(map, [map](scene::World& world) { buildMapScene(world, map); });
}

} // namespace scenes::match
