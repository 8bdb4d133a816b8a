/*
 * Builds a walled arena in code and runs one round of bots after another in it. buildArena lays
 * the blocks, makes the walkable surface from them, then adds a camera and the referee. The
 * referee spawns both sides when it starts, and at each update checks whether a side is empty or
 * the time is up; if so it raises roundEnded and spawns afresh. Spawning and that check are tied
 * by the tags Team1 and Team2, which must stay the same in both.
 */
#include "drive/BotArena.h"

#include "platform/bots/BotAssembly.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/BotSkill.h"
#include "platform/bots/BotWeapon.h"
#include "platform/bots/Navigator.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"
#include "scenes/match/MatchSceneObjects.h"

namespace drive {
namespace {

using core::Color;
using core::Vec3;

// The two ends where the sides start, and how far their bots stand apart.
constexpr float kLength = 96;
constexpr float kWidth = 56;
constexpr float kEnd = 42;
constexpr float kSpread = 2.5f;

// Health and gun of a hard match with rifles: 1.5 health, and the rifle's 0.3 a hit.
constexpr float kHealth = 1.5f;
constexpr float kRifleDamage = 0.3f;

render::MaterialPtr paint(Color color) { return std::make_shared<render::Material>(nullptr, color); }

void block(scene::World& world, std::string_view name, Vec3 centre, Vec3 size, const render::MaterialPtr& material,
           Vec3 euler = {}) {
    world.build(name, [&](scene::Object& object) {
        object.setPosition(centre);
        object.setEulerAngles(euler);
        object.add<physics::BoxCollider>(size);
        auto& renderer = object.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box(size)));
        renderer.setSharedMaterial(material);
        renderer.setStatic(true);
    });
}

void buildArena(scene::World& world) {
    world.system<render::Graphics>().sky = render::Sky{};
    const auto floor = paint(Color::fromHex(0xB9AE98));
    const auto wall = paint(Color::fromHex(0xE9DFCC));
    const auto crate = paint(Color::fromHex(0x9A6B3F));
    const auto ramp = paint(Color::fromHex(0x7F8C99));

    // The centre lies half the thickness down, which puts the floor's top at height 0, where the
    // bots are placed.
    block(world, "Floor", {0, -0.25f, 0}, {kLength + 2, 0.5f, kWidth + 2}, floor);
    for (const float side : {-1.0f, 1.0f}) {
        block(world, "OuterWall", {0, 1.5f, side * kWidth * 0.5f}, {kLength + 2, 3, 0.5f}, wall);
        block(world, "OuterWall", {side * kLength * 0.5f, 1.5f, 0}, {0.5f, 3, kWidth + 2}, wall);
    }
    // Three cross walls, each with gaps in different places, so that the ways across change from one to the next.
    for (const float x : {-16.0f, 0.0f, 16.0f}) {
        // Mirrors the walls on either side of the middle: at x -16 the pieces cover z 8 to 26 and
        // -20 to 4, at x 16 they cover -26 to -8 and -4 to 20. The middle wall gets 0 and three
        // pieces of its own, open between z 4 and 8 and between -8 and -4.
        const float flip = x < 0 ? 1.0f : x > 0 ? -1.0f : 0.0f;
        if (flip == 0) {
            block(world, "Wall", {x, 1.5f, -17}, {0.5f, 3, 18}, wall);
            block(world, "Wall", {x, 1.5f, 17}, {0.5f, 3, 18}, wall);
            block(world, "Wall", {x, 1.5f, 0}, {0.5f, 3, 8}, wall);
            continue;
        }
        block(world, "Wall", {x, 1.5f, flip * 17}, {0.5f, 3, 18}, wall);
        block(world, "Wall", {x, 1.5f, -flip * 8}, {0.5f, 3, 24}, wall);
    }
    // Cover in every quarter, and a ramp up to a platform.
    const Vec3 boxes[] = {{8, 0.6f, 0},    {-8, 0.6f, 0},    {6, 0.6f, 12},     {-6, 0.6f, -12}, {-28, 0.6f, 10},
                          {28, 0.6f, -10}, {-30, 0.6f, -14}, {30, 0.6f, 14},    {8, 0.6f, -20},  {-8, 0.6f, 20},
                          {24, 0.6f, 2},   {-24, 0.6f, -2},  {-4.5f, 0.6f, -24}};
    for (const Vec3& at : boxes)
        block(world, "Crate", at, {1.2f, 1.2f, 1.2f}, crate);
    block(world, "Platform", {8, 0.75f, -24.5f}, {6, 1.5f, 5}, ramp);
    block(world, "Ramp", {8, 0.75f, -19.0f}, {3, 0.2f, 6.5f}, ramp, {-14, 0, 0});

    std::string why;
    // Must come after the blocks, since the surface is made from the geometry that stands in the
    // world at this moment.
    const bots::NavBuildResult built = bots::buildNavMesh(bots::gatherNavGeometry(world));
    // setMesh runs only if the build succeeded, so `why` stays empty when the build itself failed.
    // Either way the scene goes on loading.
    if (!built.ok() || !world.system<bots::Navigator>().setMesh(built.data, why))
        core::logError("the arena has no walkable surface: {}{}", built.problem, why);

    scene::Object& eye = world.create("Main Camera");
    eye.setTag(render::kMainCameraTag);
    eye.setPosition({0, 55, -52});
    eye.setEulerAngles({45, 0, 0});
    eye.addConfigured<render::Camera>([](render::Camera& camera) { camera.fieldOfView = 55; });

    world.create("Referee").add<ArenaReferee>();
}

} // namespace

void ArenaReferee::onStart() { startRound(); }

// Bots left from the last round go first, winners included, so that both sides start at full
// number. A handle whose bot is already gone tests false and is skipped.
void ArenaReferee::startRound() {
    for (const auto& bot : bots_) {
        if (bot) bot->destroy();
    }
    bots_.clear();
    for (int team = 1; team <= 2; ++team) {
        for (int index = 0; index < botsPerTeam; ++index)
            spawn(team, index);
    }
    roundStarted_ = time().now();
}

void ArenaReferee::spawn(int team, int index) {
    const float end = team == 1 ? -kEnd : kEnd;
    // Centres the row on z 0: with four bots, indexes 0 to 3 stand at z -3.75, -1.25, 1.25 and
    // 3.75.
    const Vec3 at{end, 0, (static_cast<float>(index) - (botsPerTeam - 1) * 0.5f) * kSpread};
    scene::Object& bot = world().build(fmt::format("Bot{}_{}", team, index), [&](scene::Object& root) {
        root.setPosition(at);
        root.setEulerAngles({0, team == 1 ? 90.0f : -90.0f, 0});
        bots::BotBrain& brain = bots::assembleBot(root, {.teamTag = team == 1 ? "Team1" : "Team2",
                                                         .enemyTag = team == 1 ? "Team2" : "Team1",
                                                         .gunName = std::string{scenes::match::kMainWeapon},
                                                         .uniform = Color::fromHex(team == 1 ? 0x00AEFF : 0xFF7A2F),
                                                         .gear = Color::fromHex(team == 1 ? 0x1F3A4D : 0x4D2F1F),
                                                         .difficulty = 3});
        brain.enemySide = Vec3{-end, 0, 0};
        brain.aiSpeeds = {.defaultSpeed = 2.0f, .chaseSpeed = 4.0f, .engageSpeed = 2.2f};
        // The lookups from here on are used unchecked, so they must follow assembleBot, and it
        // must have made children with these names and components.
        root.findChild(scenes::match::kHealthManager)->get<bots::BotHealth>()->healthPoints = kHealth;
        auto& gun = *root.findChild(scenes::match::kMainWeapon)->get<bots::BotWeapon>();
        gun.damage = kRifleDamage;
        gun.timeBetweenShots = 0.18f;
        gun.ammoInMagazine = gun.ammoPerMagazine = 30;
        gun.amountOfMagazines = 5;
        gun.reloadTime = 2.5f;
        gun.maxDistanceToShoot = 100;
        gun.bulletShotSounds = {"shots/rifle"};
    });
    bots_.emplace_back(&bot);
}

void ArenaReferee::onUpdate() {
    const int team1 = world().countWithTag("Team1");
    const int team2 = world().countWithTag("Team2");
    const float seconds = time().now() - roundStarted_;
    if (team1 > 0 && team2 > 0 && seconds < kLongestRound) return;
    // With 3 against 0 standing the winner is 1, with 0 against 2 it is 2; both empty, or both
    // standing at the time limit, gives 0. Raised before startRound, so listeners still find the
    // old round's handles in bots().
    roundEnded.raise({.seconds = seconds, .winner = team1 > 0 && team2 == 0 ? 1 : team2 > 0 && team1 == 0 ? 2 : 0});
    startRound();
}

void registerBotArena(scene::Registry& registry) { registry.addScene(kBotArena, buildArena); }

} // namespace drive
