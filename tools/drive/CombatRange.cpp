#include "drive/CombatRange.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/damage/zr_ExplosionDamage.h"
#include "combat/fire/BulletPooling.h"
#include "combat/fire/GunProperties.h"
#include "combat/fire/ProjectileSpawnPoint.h"
#include "combat/fire/Recoil.h"
#include "combat/fire/WeaponFireControl.h"
#include "combat/fire/zr_Bullet.h"
#include "combat/pickups/WeaponPickable.h"
#include "combat/pickups/zr_PlayerRespawner_modified.h"
#include "combat/pickups/zr_Remover_modified.h"
#include "combat/weapons/InMatchWeaponIndex.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "combat/weapons/SniperScript_SinglePlayer.h"
#include "combat/weapons/WeaponSwitcherControl_SinglePlayer.h"
#include "combat/weapons/WeaponTuning.h"
#include "combat/weapons/zr_FPWeaponReloader.h"
#include "match/AI_DataClass_Component.h"
#include "match/FragsGUI.h"
#include "match/GlobalFindObjects.h"
#include "match/RepresentPlayerInventory.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/audio/AudioSource.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/PainOverlay.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/first_person/PlayerRig.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/model/ModelFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Decal.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/match/MapScenes.h"
#include "scenes/match/hud/MatchHud.h"
#include "scenes/match/player/PlayerTemplate.h"
#include "state/GlobalVars.h"

namespace drive {
namespace {

using core::Color;
using core::Vec2;
using core::Vec3;
using first_person::CollisionLayers;

// The guns the range can hand out, by in-match number: knife, Glock, USP, pump shotgun, MP5, AK47, Magnum, Scout and
// grenade; the player starts with the knife and the AK47.
const std::vector<int> kCarried{1, 2, 4, 7, 13, 17, 20, 21, 23};
// Guns lying for the taking, by in-match number: a USP, a pump shotgun, a sub-machine gun and the Magnum.
constexpr std::array kLying{std::pair{4, Vec3{3, 0.5f, -6}}, std::pair{7, Vec3{-3, 0.5f, -6}},
                            std::pair{13, Vec3{-6, 0.5f, -10}}, std::pair{20, Vec3{6, 0.5f, -10}}};
// On the training map: where the player stands (facing along +z, down the lane of the target at x -9), and the
// sniper rifle lying two steps back.
constexpr Vec3 kTrainingStand{-9, 0, -24.2f};
constexpr int kTrainingScout = 21;
constexpr Vec3 kTrainingScoutAt{-9, 0.5f, -27};
// Health kits: beside the range's start, and on the training map's counter one lane over.
constexpr Vec3 kHealthKitAt{0, 0, -13};
constexpr Vec3 kTrainingHealthKitAt{-6, 0, -27};
// A paper target's board, with room before it so that a bullet meets it before the board's own wood.
constexpr Vec3 kBoardSize{0.9f, 0.9f, 0.5f};
// Zone factors of the targets: a head shot counts four times, a leg a little less than the body.
constexpr float kHeadFactor = 4;
constexpr float kLegFactor = 0.75f;

render::MaterialPtr paint(Color color, float specular = 0) {
    auto material = std::make_shared<render::Material>();
    material->color = color;
    material->specular = specular;
    return material;
}

scene::Object& box(scene::Object& object, Vec3 size, const render::MaterialPtr& look, bool solid = true) {
    auto& renderer = object.add<render::MeshRenderer>();
    renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box(size)));
    renderer.setSharedMaterial(look);
    if (solid) object.add<physics::BoxCollider>(size);
    return object;
}

void ground(scene::World& world) {
    world.build("Floor", [](scene::Object& floor) {
        floor.setPosition({0, -0.5f, 0});
        box(floor, {60, 1, 60}, paint(Color::fromHex(0xC9BBA0)));
    });
    const auto plaster = paint(Color::fromHex(0xE8DCC4));
    for (const auto& [at, size] :
         {std::pair{Vec3{0, 2, 30}, Vec3{60, 4, 1}}, std::pair{Vec3{0, 2, -30}, Vec3{60, 4, 1}},
          std::pair{Vec3{30, 2, 0}, Vec3{1, 4, 60}}, std::pair{Vec3{-30, 2, 0}, Vec3{1, 4, 60}}})
        world.build("Wall", [&, at = at, size = size](scene::Object& wall) {
            wall.setPosition(at);
            box(wall, size, plaster);
        });
    world.create("DroppedWeaponsHolder");
}

// A target that takes hits by zone: the damage record's amount times the zone's factor, credited to its shooter.
class RangeTargetZone : public scene::Behaviour {
public:
    float factor = 1;

protected:
    void answer(scene::Message& message) override {
        message.on<combat::zr_DamageInfo>("Damage", [this](const combat::zr_DamageInfo& hit) {
            auto scaled = hit;
            scaled.Damage *= factor;
            scaled.ZoneToSpawnBlood = object().name();
            if (auto* health = object().getInParents<combat::DamageReceiver>()) health->Damage(scaled);
        });
    }
};

void target(scene::World& world, std::string_view name, Vec3 at) {
    world.build(name, [&](scene::Object& dummy) {
        dummy.setPosition(at);
        dummy.setTag("Team2");
        dummy.add<match::AI_DataClass_Component>().ai_Data->ai_Name = std::string{name};
        auto& health = dummy.add<combat::DamageReceiver>();
        health.MinDeathDelay = health.MaxDeathDelay = 0.3f;
        auto& respawner = dummy.add<combat::zr_Respawner>();
        respawner.MinRespawnTime = respawner.MaxRespawnTime = 3;
        const auto cloth = paint(Color::fromHex(0xFF7A2F));
        for (const auto& [zone, centre, size, factor] :
             {std::tuple{"Spine", Vec3{0, 1.15f, 0}, Vec3{0.5f, 0.7f, 0.3f}, 1.0f},
              std::tuple{"Head", Vec3{0, 1.68f, 0}, Vec3{0.26f, 0.28f, 0.26f}, kHeadFactor},
              std::tuple{"LeftLeg", Vec3{-0.13f, 0.4f, 0}, Vec3{0.2f, 0.8f, 0.22f}, kLegFactor},
              std::tuple{"RightLeg", Vec3{0.13f, 0.4f, 0}, Vec3{0.2f, 0.8f, 0.22f}, kLegFactor}}) {
            scene::Object& part = dummy.addChild(zone);
            part.setLocalPosition(centre);
            part.setLayer(CollisionLayers::Enemy);
            box(part, size, zone == std::string_view{"Head"} ? paint(Color::fromHex(0xE0B890)) : cloth);
            part.add<RangeTargetZone>().factor = factor;
        }
    });
}

// Fills every carried weapon's magazine and spare rounds at each (re)arming, as a range's armoury does.
void arm(first_person::ItemInventory& inventory, first_person::WeaponSelector& selector) {
    for (int index = 1; index <= selector.weaponCount(); ++index) {
        first_person::WeaponViewModel* weapon = selector.weaponAt(index);
        const combat::WeaponTuning* tuning = combat::WeaponTuning::ofNumber(index);
        if (!weapon || !weapon->magazine || !tuning) continue;
        first_person::MagazineRecord& magazine = inventory.magazineOf(index, weapon->magazine);
        magazine.Count = magazine.Capacity;
        inventory.stockOf(weapon->magazine->UnitType).Count = tuning->spare;
    }
}

class RangeArmoury : public scene::Behaviour {
protected:
    void answer(scene::Message& message) override {
        message.on("Reset", [this] {
            auto* inventory = object().get<first_person::ItemInventory>();
            auto* selector = object().getInChildren<first_person::WeaponSelector>(scene::Inactive::Include);
            if (inventory && selector) arm(*inventory, *selector);
        });
    }
};

void buildRange(scene::World& world) {
    state::GlobalVars.isSinglePlayer = true;
    state::GlobalVars.gameModeChoosed = "DeathMatch";
    state::GlobalVars.teamChoosed = "Team1";
    scenes::match::player::registerCombatTemplates(world.registry());
    ground(world);
    for (const auto& [name, at] : {std::pair{"Target A", Vec3{0, 0, 6}}, std::pair{"Target B", Vec3{-4, 0, 10}},
                                   std::pair{"Target C", Vec3{5, 0, 16}}})
        target(world, name, at);
    scene::Object& player = scenes::match::player::buildPlayer(world, {.position = {0, 0, -10}, .carried = kCarried});
    player.add<RangeArmoury>();
    scenes::match::hud::buildHud(world, player);

    // The pool is made as a match starts; then the range hands out the weapons.
    scenes::match::player::bulletPool(world).prepareBulletsForPooling();
    for (const auto& [number, at] : kLying)
        if (const combat::WeaponTuning* lying = combat::WeaponTuning::ofNumber(number))
            world.instantiate(world.templateAt(scenes::match::player::pickUpTemplate(lying->name)), at, {});
    world.instantiate(world.templateAt(scenes::match::player::kHealthPickUpTemplate), kHealthKitAt, {});
}

} // namespace

// The real training map: the player behind the counter of the third lane, 12 m before its near target, a Scout lying
// behind the counter, and each paper target of the map taking hits ("Target 1" to "Target 9").
void buildTraining(scene::World& world) {
    state::GlobalVars.isSinglePlayer = true;
    state::GlobalVars.gameModeChoosed = "DeathMatch";
    state::GlobalVars.teamChoosed = "Team1";
    scenes::match::player::registerCombatTemplates(world.registry());
    if (!scenes::match::buildMapScene(world, "TrainingMap")) return;
    // The map's paper targets take hits: each marker gets a board-sized collider a little before the board, health,
    // a name for the kill feed, and a respawner that stands it up again.
    // Nothing is active while the scene is built, so the markers are collected by walking the whole tree.
    std::vector<scene::Object*> marks;
    for (scene::Object* root : world.roots())
        root->walk(scene::Inactive::Include, [&](scene::Object& object) {
            if (object.name() == "Target") marks.push_back(&object);
            return true;
        });
    int number = 0;
    for (scene::Object* mark : marks) {
        mark->setName(fmt::format("Target {}", ++number));
        mark->setTag("Team2");
        mark->setLayer(CollisionLayers::Enemy);
        mark->add<physics::BoxCollider>(kBoardSize);
        mark->add<match::AI_DataClass_Component>().ai_Data->ai_Name = mark->name();
        auto& health = mark->add<combat::DamageReceiver>();
        health.MinDeathDelay = health.MaxDeathDelay = 0.3f;
        auto& respawner = mark->add<combat::zr_Respawner>();
        respawner.MinRespawnTime = respawner.MaxRespawnTime = 3;
    }
    scene::Object& player =
        scenes::match::player::buildPlayer(world, {.position = kTrainingStand, .carried = kCarried});
    player.add<RangeArmoury>();
    scenes::match::hud::buildHud(world, player);
    scenes::match::player::bulletPool(world).prepareBulletsForPooling();
    if (const combat::WeaponTuning* scout = combat::WeaponTuning::ofNumber(kTrainingScout))
        world.instantiate(world.templateAt(scenes::match::player::pickUpTemplate(scout->name)), kTrainingScoutAt, {});
    world.instantiate(world.templateAt(scenes::match::player::kHealthPickUpTemplate), kTrainingHealthKitAt, {});
}

void registerCombatRange(scene::Registry& registry) {
    registry.addScene(kCombatRange, buildRange);
    registry.addScene(kTrainingRange, buildTraining);
}

} // namespace drive
