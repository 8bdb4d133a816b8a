/*
 * Wraps each map in a loader that builds its scene, ensures a navigation mesh, then adds the
 * match, stopping at once if the scene fails to build.
 */
#include "scenes/match/MatchMaps.h"

#include "platform/bots/NavMeshBuild.h"
#include "platform/bots/Navigator.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/World.h"
#include "scenes/match/MapScenes.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/MatchSceneObjects.h"

namespace scenes::match {
namespace {

void walkable(scene::World& world, std::string_view map) {
    auto& navigator = world.system<bots::Navigator>();
    if (navigator.hasMesh()) return;
    std::string why;
    const bots::NavBuildResult built = bots::buildNavMesh(bots::gatherNavGeometry(world));
    // setMesh runs only after a successful build; either failure is just logged, and loading goes
    // on.
    if (!built.ok() || !navigator.setMesh(built.data, why))
        core::logError("the map \"{}\" has no walkable surface: {}{}", map, built.problem, why);
}

} // namespace

void registerMatchMaps(scene::Registry& registry) {
    for (const std::string_view map : kMapScenes) {
        // The copied view doesn't own its characters, so the names must outlive this callback.
        registry.addScene(map, [map](scene::World& world) {
            if (!buildMapScene(world, map)) return;
            // Before the match's objects exist, so the mesh is gathered without them.
            walkable(world, map);
            addMatchObjects(world);
        });
    }
}

} // namespace scenes::match
