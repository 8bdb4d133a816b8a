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

namespace drive {
namespace {

using core::Color;
using core::Vec3;

// The two ends where the sides start, and how far their bots stand apart.
constexpr float kEnd = 24;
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

    block(world, "Floor", {0, -0.25f, 0}, {64, 0.5f, 44}, floor);
    for (const float side : {-1.0f, 1.0f}) {
        block(world, "OuterWall", {0, 1.5f, side * 22}, {64, 3, 0.5f}, wall);
        block(world, "OuterWall", {side * 32, 1.5f, 0}, {0.5f, 3, 44}, wall);
    }
    // Two cross walls, each with a gap in the middle and at one end, so that there are three ways across.
    for (const float x : {-8.0f, 8.0f}) {
        const float flip = x < 0 ? 1.0f : -1.0f;
        block(world, "Wall", {x, 1.5f, flip * 13}, {0.5f, 3, 12}, wall);
        block(world, "Wall", {x, 1.5f, -flip * 8}, {0.5f, 3, 18}, wall);
    }
    // Cover in the middle and at each end, and a ramp up to a platform.
    const Vec3 boxes[] = {{0, 0.6f, 0},     {2.5f, 0.6f, 6}, {-2.5f, 0.6f, -6}, {-16, 0.6f, 8},    {16, 0.6f, -8},
                          {-18, 0.6f, -10}, {18, 0.6f, 10},  {0, 0.6f, 15},     {-4.5f, 0.6f, -12}};
    for (const Vec3& at : boxes)
        block(world, "Crate", at, {1.2f, 1.2f, 1.2f}, crate);
    block(world, "Platform", {0, 0.75f, -18.5f}, {6, 1.5f, 5}, ramp);
    block(world, "Ramp", {0, 0.75f, -13.0f}, {3, 0.2f, 6.5f}, ramp, {-14, 0, 0});

    std::string why;
    const bots::NavBuildResult built = bots::buildNavMesh(bots::gatherNavGeometry(world));
    if (!built.ok() || !world.system<bots::Navigator>().setMesh(built.data, why))
        core::logError("the arena has no walkable surface: {}{}", built.problem, why);

    scene::Object& eye = world.create("Main Camera");
    eye.setTag(render::kMainCameraTag);
    eye.setPosition({0, 34, -34});
    eye.setEulerAngles({45, 0, 0});
    eye.addConfigured<render::Camera>([](render::Camera& camera) { camera.fieldOfView = 55; });

    world.create("Referee").add<ArenaReferee>();
}

} // namespace

void ArenaReferee::onStart() { startRound(); }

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
    const Vec3 at{end, 0, (static_cast<float>(index) - (botsPerTeam - 1) * 0.5f) * kSpread};
    scene::Object& bot = world().build(fmt::format("Bot{}_{}", team, index), [&](scene::Object& root) {
        root.setPosition(at);
        root.setEulerAngles({0, team == 1 ? 90.0f : -90.0f, 0});
        bots::BotBrain& brain = bots::assembleBot(root, {.teamTag = team == 1 ? "Team1" : "Team2",
                                                         .enemyTag = team == 1 ? "Team2" : "Team1",
                                                         .uniform = Color::fromHex(team == 1 ? 0x00AEFF : 0xFF7A2F),
                                                         .gear = Color::fromHex(team == 1 ? 0x1F3A4D : 0x4D2F1F),
                                                         .difficulty = 3});
        brain.enemySide = Vec3{-end, 0, 0};
        brain.aiSpeeds = {.defaultSpeed = 3.2f, .chaseSpeed = 4.5f, .engageSpeed = 2.2f};
        root.findChild("HealthManager")->get<bots::BotHealth>()->healthPoints = kHealth;
        auto& gun = *root.findChild("MainWeapon(Clone)")->get<bots::BotWeapon>();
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
    roundEnded.raise({.seconds = seconds, .winner = team1 > 0 && team2 == 0 ? 1 : team2 > 0 && team1 == 0 ? 2 : 0});
    startRound();
}

void registerBotArena(scene::Registry& registry) { registry.addScene(kBotArena, buildArena); }

} // namespace drive
