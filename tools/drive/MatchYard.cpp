/*
 * Lays out a flat 80 by 44 m arena of box walls and crates, places both teams' spawns at its ends
 * and starts a full match on it. The order matters: the match globals are set first, the geometry
 * is built next, the navigation mesh is made from that geometry, and the match objects come last.
 * Two scenes share all of this and differ only in the mode string they pass.
 */
#include "drive/MatchYard.h"

#include "platform/bots/NavMeshBuild.h"
#include "platform/bots/Navigator.h"
#include "platform/core/Log.h"
#include "platform/first_person/SpawnMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"
#include "scenes/match/MatchScene.h"
#include "state/GlobalVars.h"

namespace drive {
namespace {

using core::Color;
using core::Vec3;

constexpr float kLength = 80;
constexpr float kWidth = 44;
// The spawn line lies 34 m from the middle, 6 m short of the end walls at 40 m.
constexpr float kEnd = 34;
constexpr int kPlacesPerSide = 5;
constexpr float kSpread = 3;

render::MaterialPtr paint(Color color) { return std::make_shared<render::Material>(nullptr, color); }

// The collider has the mesh's own size, and it is this geometry that the bots' walkable surface is
// later gathered from.
void block(scene::World& world, std::string_view name, Vec3 centre, Vec3 size, const render::MaterialPtr& material) {
    world.build(name, [&](scene::Object& object) {
        object.setPosition(centre);
        object.add<physics::BoxCollider>(size);
        auto& renderer = object.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box(size)));
        renderer.setSharedMaterial(material);
        renderer.setStatic(true);
    });
}

void buildGround(scene::World& world) {
    world.system<render::Graphics>().sky = render::Sky{};
    const auto floor = paint(Color::fromHex(0xB9AE98));
    const auto wall = paint(Color::fromHex(0xE9DFCC));
    const auto crate = paint(Color::fromHex(0x9A6B3F));
    // The floor's top is at y = 0. The extra 2 m each way carry it under the outer walls and a
    // little beyond them.
    block(world, "Floor", {0, -0.25f, 0}, {kLength + 2, 0.5f, kWidth + 2}, floor);
    for (const float side : {-1.0f, 1.0f}) {
        block(world, "OuterWall", {0, 1.5f, side * kWidth * 0.5f}, {kLength + 2, 3, 0.5f}, wall);
        block(world, "OuterWall", {side * kLength * 0.5f, 1.5f, 0}, {0.5f, 3, kWidth + 2}, wall);
    }
    // Two cross walls with their gaps in different places, so the ways across differ.
    block(world, "Wall", {-12, 1.5f, -12}, {0.5f, 3, 20}, wall);
    // Together with the wall before it, this leaves a gap from z = -2 to 10.
    block(world, "Wall", {-12, 1.5f, 16}, {0.5f, 3, 12}, wall);
    block(world, "Wall", {12, 1.5f, 12}, {0.5f, 3, 20}, wall);
    // The gap here runs from z = -10 to 2. A straight line through both gaps crosses x = 0
    // somewhere between z = -6 and 6, so the middle wall, which spans -8 to 8, blocks it. Keep
    // that in mind when moving any of these walls.
    block(world, "Wall", {12, 1.5f, -16}, {0.5f, 3, 12}, wall);
    // And one across the middle, so that no line of sight runs the length of the yard: a fight across the whole yard
    // is one that bots who hardly aim, at easy, never finish.
    block(world, "Wall", {0, 1.5f, 0}, {0.5f, 3, 16}, wall);
    // The crates come in pairs mirrored through the origin, as the cross walls are, so both teams
    // meet the same layout.
    for (const Vec3& at : std::initializer_list<Vec3>{
             {6, 0.6f, 10}, {-6, 0.6f, -10}, {-24, 0.6f, 8}, {24, 0.6f, -8}, {0, 0.6f, 16}, {0, 0.6f, -16}})
        block(world, "Crate", at, {1.2f, 1.2f, 1.2f}, crate);
}

void buildSpawns(scene::World& world) {
    for (const int team : {1, 2}) {
        const float end = team == 1 ? -kEnd : kEnd;
        const float yaw = team == 1 ? 90.0f : -90.0f;
        scene::Object& holder = world.create(fmt::format("Team {} spawn positions", team));
        holder.setTag(fmt::format("Team_{}_SpawnPositions", team));
        for (int i = 0; i < kPlacesPerSide; ++i) {
            // Centres the row on z = 0: with five places 3 m apart, i = 0 to 4 gives -6, -3, 0, 3
            // and 6.
            const Vec3 at{end, 0, (static_cast<float>(i) - (kPlacesPerSide - 1) * 0.5f) * kSpread};
            scene::Object& position = holder.addChild(fmt::format("SpawnPosition {}", i + 1));
            position.setPosition(at);
            position.setEulerAngles({0, yaw, 0});
            world.build(fmt::format("PlayerSpawn {}", i + 1), [&](scene::Object& marker) {
                marker.setTag(team == 1 ? "CounterTerrorist_SpawnPoints" : "Terrorist_SpawnPoints");
                // Each marker stands 2 m behind its spawn position, towards the team's own end
                // wall: x = -36 for team 1 and 36 for team 2.
                marker.setPosition(at + Vec3{team == 1 ? -2.0f : 2.0f, 0, 0});
                marker.setEulerAngles({0, yaw, 0});
                marker.add<first_person::SpawnMarker>();
            });
        }
    }
    world.create("DroppedWeaponsHolder");
}

void buildYard(scene::World& world, std::string_view mode) {
    // Set ahead of everything else, so that the mode, map and single-player flag are in place when
    // the match objects are added.
    state::GlobalVars.gameModeChoosed = mode;
    state::GlobalVars.mapChoosed = "MatchYard";
    state::GlobalVars.isSinglePlayer = true;
    buildGround(world);
    buildSpawns(world);
    std::string why;
    const bots::NavBuildResult built = bots::buildNavMesh(bots::gatherNavGeometry(world));
    // The mesh is handed over only if the build succeeded. A failed build is explained by its
    // problem text and a refused mesh by why, so the message prints both. The failure is logged
    // and the match is added all the same.
    if (!built.ok() || !world.system<bots::Navigator>().setMesh(built.data, why))
        core::logError("the match yard has no walkable surface: {}{}", built.problem, why);
    scenes::match::addMatchObjects(world);
}

} // namespace

void registerMatchYard(scene::Registry& registry) {
    registry.addScene(kMatchYardDeathMatch, [](scene::World& world) { buildYard(world, "DeathMatch"); });
    registry.addScene(kMatchYardRounds, [](scene::World& world) { buildYard(world, "DefaultMatch"); });
}

} // namespace drive
