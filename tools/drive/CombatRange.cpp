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
#include "platform/first_person/TouchActionButton.h"
#include "platform/first_person/TouchLookPad.h"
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
#include "state/GlobalVars.h"

namespace drive {
namespace {

using core::Color;
using core::Vec2;
using core::Vec3;
using first_person::Action;
using first_person::CollisionLayers;

// The guns the range hands out, by in-match number: knife, Glock, AK47, Scout, grenade; a USP lies on the ground.
constexpr std::array kCarried{1, 2, 17, 21, 23};
constexpr int kLyingPistol = 4;
constexpr int kWeaponSlots = 23;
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
        world.build("Wall", [&](scene::Object& wall) {
            wall.setPosition(at);
            box(wall, size, plaster);
        });
    world.create("DroppedWeaponsHolder");
}

// A bullet of the pool: invisible until it proves to leave a hole, with dust and blood to show.
void bulletTemplate(scene::Object& bullet) {
    bullet.add<audio::AudioSource>().spatialBlend = 1;
    auto& shot = bullet.add<combat::zr_Bullet>();
    scene::Object& hole = bullet.addChild("Hole");
    hole.setLocalScale(Vec3{0.06f});
    auto& decal = hole.add<render::Decal>();
    decal.color = Color::fromHex(0x1A1410, 0.9f);
    shot.hole = &decal;
    const auto puff = [&](std::string_view name, Color color, float size) -> scene::Object& {
        scene::Object& effect = bullet.addChild(name);
        effect.setLocalEulerAngles({0, 180, 0});
        auto& particles = effect.add<render::ParticleSystem>();
        particles.looping = false;
        particles.duration = 0.05f;
        particles.rate = 300;
        particles.lifetime = 0.5f;
        particles.speed = 1.5f;
        particles.startSize = size;
        particles.endSize = size * 3;
        particles.startColor = color;
        particles.endColor = color.withAlpha(0);
        particles.gravity = {0, -2, 0};
        effect.setActive(false);
        return effect;
    };
    shot.bulletEffectsObjects.push_back(&puff("Dust", Color::fromHex(0xB9A98C, 0.8f), 0.05f));
    shot.bloodEffect = &puff("Blood", Color::fromHex(0x8A0A0A, 0.9f), 0.04f);
}

// Plain model objects of a gun's parts, until the gun's dressing takes over.
scene::Object& gunModel(scene::Object& weapon, const combat::WeaponTuning& tuning) {
    scene::Object& model = weapon.addChild("Model");
    const auto mesh = model::loadModel(model::modelPath(tuning.model));
    if (!mesh) return model;
    std::vector<scene::Object*> parts;
    for (const model::Part& part : mesh->parts) {
        scene::Object& object =
            (part.parent < 0 ? model : *parts[static_cast<std::size_t>(part.parent)]).addChild(part.name);
        object.setLocalPosition(part.position);
        object.setLocalRotation(part.rotation);
        auto& renderer = object.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(part.mesh));
        renderer.setSharedMaterial(paint(part.color, part.surface == model::Surface::Metal ? 0.6f : 0.1f));
        parts.push_back(&object);
    }
    if (const model::Mount* muzzle = mesh->mount("muzzle")) {
        scene::Object& point = model.addChild("Muzzle");
        point.setLocalPosition(mesh->mountPosition(*muzzle));
        scene::Object& flash = point.addChild("MuzzleFlash");
        auto& renderer = flash.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::sphere(0.035f, 10, 6)));
        auto look = std::make_shared<render::Material>();
        look->shading = render::Shading::Unlit;
        look->blend = render::Blend::Additive;
        look->color = Color::fromHex(0xFFD27A);
        renderer.setSharedMaterial(look);
        flash.setActive(false);
        if (auto* viewModel = weapon.get<first_person::WeaponViewModel>()) {
            viewModel->muzzlePoint = &point;
            viewModel->muzzleFlash = &flash;
        }
    }
    return model;
}

void addWeapon(scene::Object& holder, const combat::WeaponTuning* tuning, int number) {
    scene::Object& weapon = holder.addChild(tuning ? tuning->name : "NoName");
    auto& viewModel = weapon.add<first_person::WeaponViewModel>();
    weapon.setActive(false);
    if (!tuning) return;
    viewModel.weaponType = tuning->kind == "Knife"     ? 0
                           : tuning->kind == "Pistol"  ? 1
                           : tuning->kind == "Grenade" ? 3
                                                       : 2;
    viewModel.isMelee = tuning->kind == "Knife";
    if (tuning->magazine > 0) {
        auto ammo = std::make_shared<first_person::AmmoKind>();
        ammo->DisplayName = tuning->name + " round";
        ammo->StockCapacity = std::max(tuning->spare, 1);
        auto magazine = std::make_shared<first_person::MagazineKind>();
        magazine->UnitType = ammo;
        magazine->Capacity = tuning->magazine;
        viewModel.magazine = magazine;
    }
    viewModel.weaponModel = &gunModel(weapon, *tuning);
    weapon.add<audio::AudioSource>();
    weapon.addConfigured<combat::WeaponFireControl>(
        [&](combat::WeaponFireControl& shooter) { shooter.tuning = tuning; });
    auto& spread = weapon.add<combat::GunProperties>();
    spread.defaultSpread = tuning->spread.resting;
    spread.defaultSpreadZoomed = tuning->spread.restingZoomed;
    spread.maxSpreadWhenWalking = tuning->spread.walking;
    spread.maxSpreadWhenJumping = tuning->spread.jumping;
    spread.maxSpreadWhenFiring = tuning->spread.firing;
    spread.maxSpreadWhenFiringZoomed = tuning->spread.firingZoomed;
    spread.characterWalkingSpeed = tuning->spread.walkingSpeed;
    spread.isWithZoom = tuning->scope.has;
    spread.hideBaseCrosshair = tuning->kind == "Sniper" && !tuning->scope.showBaseCrosshair;
    auto& recoil = weapon.add<combat::Recoil>();
    recoil.afterBulletNumGoTo_X = tuning->recoil.x;
    recoil.afterBulletNumGoTo_Y = tuning->recoil.y;
    recoil.afterBulletNumMakeTheSpreadTo = tuning->recoil.pattern;
    recoil.RecoilSmoothness = tuning->recoil.smoothness;
    if (tuning->reloader != "none") {
        auto& reloader = weapon.add<combat::zr_FPWeaponReloader>();
        reloader.ReloadDuration = tuning->reloadSeconds;
        reloader.motion = tuning->reloader == "shotgun"  ? combat::zr_FPWeaponReloader::shotgunMotion()
                          : tuning->reloader == "pistol" ? combat::zr_FPWeaponReloader::pistolMotion()
                                                         : combat::zr_FPWeaponReloader::rifleMotion();
        if (tuning->reloader == "melee") reloader.motion.clear();
    }
    if (tuning->scope.has) {
        auto& scope = weapon.add<combat::SniperScript_SinglePlayer>();
        scope.xFOV = tuning->scope.fieldOfView;
        scope.xFOV_2 = tuning->scope.fieldOfView2;
        scope.doubleZoomSniper = tuning->scope.twoLevels;
        scope.reloadAfterShot = tuning->scope.boltAction;
        scope.showBaseCrosshairAfterZoomOut = tuning->scope.showBaseCrosshair;
    }
    weapon.setLayerWithChildren(CollisionLayers::Weapon);
    (void)number;
}

// What a thrown weapon is until its pick-up replaces it, and the pick-up itself.
void registerDropTemplates(scene::Registry& registry) {
    for (int number = 2; number <= 21; ++number) {
        const combat::WeaponTuning* tuning = combat::WeaponTuning::ofNumber(number);
        if (!tuning) continue;
        const std::string pickUp = "Range/PickUp/" + tuning->name;
        registry.addTemplate(pickUp, [tuning](scene::Object& lying) {
            lying.setLayer(CollisionLayers::Pickup);
            box(lying, {0.15f, 0.1f, 0.5f}, paint(Color::fromHex(0x2E3338), 0.6f), false);
            lying.add<physics::SphereCollider>(0.9f).setTrigger(true);
            auto& pickable = lying.add<combat::WeaponPickable>();
            pickable.weaponNumInInventar = tuning->number;
            pickable.isWeaponPistol = match::isPistolNumber(tuning->number);
            pickable.isWeaponHeavy = match::isHeavyNumber(tuning->number);
        });
        registry.addTemplate("Range/Thrown/" + tuning->name, [pickUp](scene::Object& thrown) {
            thrown.setLayer(CollisionLayers::ThrowableWeapon);
            box(thrown, {0.15f, 0.1f, 0.5f}, paint(Color::fromHex(0x2E3338), 0.6f));
            thrown.add<physics::RigidBody>(2.0f);
            thrown.add<combat::zr_Remover_modified>().InstantiateGameObjectOnRemove = scene::world().templateAt(pickUp);
        });
    }
    registry.addTemplate(combat::zr_ExplosionDamage::kTemplatePath, [](scene::Object& blast) {
        blast.add<combat::zr_ExplosionDamage>();
        blast.add<audio::AudioSource>().setClip("explosions/grenade");
    });
    registry.addTemplate("Range/Bullet", bulletTemplate);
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

scene::Object& uiBox(scene::Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size) {
    scene::Object& object = parent.addChild(name);
    auto& rect = object.add<ui::RectTransform>();
    rect.setAnchor(anchor);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return object;
}

ui::Text& label(scene::Object& object, std::string_view words, float size, Color color = {1, 1, 1, 0.9f}) {
    scene::Object& text = object.addChild("Label");
    text.add<ui::RectTransform>().fillParent();
    auto& shown = text.add<ui::Text>();
    shown.setText(words);
    shown.setBold(true);
    shown.setFontSize(size);
    shown.setAlignment(text::HorizontalAlign::Center, text::VerticalAlign::Middle);
    shown.setColor(color);
    return shown;
}

void actionButton(scene::Object& canvas, std::string_view name, std::string_view words, Action action, Vec2 at,
                  float size) {
    scene::Object& object = uiBox(canvas, name, {1, 0}, at, {size, size});
    auto& ring = object.add<ui::Image>();
    ring.setCornerRadius(size / 2);
    ring.setColor({1, 1, 1, 0.18f});
    object.add<first_person::TouchActionButton>().action = action;
    label(object, words, size * 0.22f);
}

void hud(scene::World& world, scene::Object& player) {
    scene::Object& canvas = world.create("RootUI");
    canvas.add<ui::RectTransform>();
    canvas.add<ui::Canvas>().setReferenceSize({1280, 720});
    auto& touches = canvas.add<first_person::TouchUiManager>();
    touches.Player = player.get<first_person::PlayerEventHub>();
    canvas.add<match::FragsGUI>();
    canvas.add<match::zr_VexaMobileDemo>();

    scene::Object& pain = canvas.addChild("PainOverlay");
    pain.add<ui::RectTransform>().fillParent();
    pain.add<first_person::PainOverlay>().player = player.get<first_person::PlayerEventHub>();

    scene::Object& pad = canvas.addChild("LookPad");
    auto& padRect = pad.add<ui::RectTransform>();
    padRect.setAnchors({0.4f, 0}, {1, 1});
    padRect.setSizeDelta({0, 0});
    pad.add<ui::Image>().setColor({1, 1, 1, 0});
    pad.add<first_person::TouchLookPad>();

    scene::Object& stickArea = canvas.addChild("MoveStick");
    auto& stickRect = stickArea.add<ui::RectTransform>();
    stickRect.setAnchors({0, 0}, {0.4f, 0.75f});
    stickRect.setSizeDelta({0, 0});
    stickArea.add<ui::Image>().setColor({1, 1, 1, 0});
    auto& stick = stickArea.add<first_person::TouchMoveStick>();
    stick.floating = true;
    scene::Object& base = uiBox(stickArea, "Base", {0.5f, 0.5f}, {}, {180, 180});
    auto& baseImage = base.add<ui::Image>();
    baseImage.setCornerRadius(90);
    baseImage.setRingWidth(3);
    baseImage.setColor({1, 1, 1, 0.22f});
    baseImage.setPointerTarget(false);
    scene::Object& knob = uiBox(stickArea, "Knob", {0.5f, 0.5f}, {}, {72, 72});
    auto& knobImage = knob.add<ui::Image>();
    knobImage.setCornerRadius(36);
    knobImage.setColor({1, 1, 1, 0.22f});
    knobImage.setPointerTarget(false);
    stick.base = base;
    stick.knob = knob;

    actionButton(canvas, "FireButton", "FIRE", Action::Attack, {-150, 190}, 150);
    actionButton(canvas, "JumpButton", "JUMP", Action::Jump, {-80, 360}, 96);
    actionButton(canvas, "CrouchButton", "CROUCH", Action::Crouch, {-300, 80}, 96);
    actionButton(canvas, "ReloadButton", "R", Action::Reload, {-320, 230}, 80);
    actionButton(canvas, "ScopeButton", "SCOPE", Action::Zoom, {-200, 460}, 80);
    actionButton(canvas, "NextButton", "NEXT", Action::NextWeapon, {-340, 380}, 80);
    actionButton(canvas, "DropButton", "DROP", Action::Drop, {-90, 520}, 80);
    actionButton(canvas, "SwapButton", "SWAP", Action::Swap, {-470, 380}, 80);

    scene::Object& crosshair = uiBox(canvas, "Crosshair", {0.5f, 0.5f}, {}, {6, 6});
    auto& dot = crosshair.add<ui::Image>();
    dot.setCornerRadius(3);
    dot.setColor({1, 1, 1, 0.9f});
    dot.setPointerTarget(false);

    scene::Object& ammo = uiBox(canvas, "Ammo", {1, 1}, {-120, -40}, {200, 40});
    label(ammo, "", 28);
    scene::Object& health = uiBox(canvas, "Health", {0, 1}, {120, -40}, {200, 40});
    label(health, "", 28);
}

// The HUD's readouts and the player's one-shot actions, for the range only.
class RangeReadouts : public scene::Behaviour {
protected:
    void onStart() override {
        hub_ = object().get<first_person::PlayerEventHub>();
        if (auto* relay = object().get<first_person::PlayerInputRelay>()) {
            relay->zoomWhileHeld = false;
            relay->actionPressed.subscribe(this, &RangeReadouts::pressed);
            relay->actionReleased.subscribe(this, [](Action action) {
                if (action == Action::Zoom) state::GlobalVars.zoomButtonReleased();
            });
        }
    }

    void onUpdate() override {
        if (!hub_) return;
        if (scene::Object* ammo = world().findByName("Ammo"))
            if (auto* text = ammo->getInChildren<ui::Text>())
                text->setText(fmt::format("<size=28>{}</size><size=20>/{}</size>", hub_->CurrentWeaponAmmoCount.get(),
                                          hub_->CurrentWeaponClipCount.get()));
        if (scene::Object* health = world().findByName("Health"))
            if (auto* text = health->getInChildren<ui::Text>())
                text->setText(fmt::format("+ {}", static_cast<int>(std::ceil(hub_->Health.get() * 100))));
    }

private:
    void pressed(Action action) {
        auto* switcher = world().find<combat::WeaponSwitcherControl_SinglePlayer>();
        if (action == Action::Zoom) state::GlobalVars.zoomButtonClicked();
        if (!switcher) return;
        if (action == Action::NextWeapon) switcher->selectNext();
        if (action == Action::PreviousWeapon) switcher->selectPrevious();
        if (action == Action::Drop) switcher->dropSelectedWeapon();
        if (action == Action::Swap) switcher->changeWeaponWithPickUp();
        if (action == Action::Weapon1) switcher->selectSlot(match::WeaponsType::Knife);
        if (action == Action::Weapon2) switcher->selectSlot(match::WeaponsType::Pistol);
        if (action == Action::Weapon3) switcher->selectSlot(match::WeaponsType::Heavy);
        if (action == Action::Weapon4) switcher->selectSlot(match::WeaponsType::Grenade);
    }

    core::Handle<first_person::PlayerEventHub> hub_;
};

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

scene::Object& player(scene::World& world) {
    scene::Object& root = world.create("AdvancedPlayerMobile");
    root.setPosition({0, 0, -10});
    root.setTag("Team1");
    root.setLayer(CollisionLayers::LocalPlayer);
    const first_person::PlayerRig rig = first_person::PlayerRig::build(root);
    for (int number = 1; number <= kWeaponSlots; ++number) {
        const bool carried = std::ranges::find(kCarried, number) != kCarried.end();
        addWeapon(*rig.weapons, carried ? combat::WeaponTuning::ofNumber(number) : nullptr, number);
    }
    scene::Object& spawn = rig.view->addChild("ProjectileSpawnPoint");
    spawn.add<combat::ProjectileSpawnPoint>().rayCastStartPosObj = rig.view;
    root.add<audio::AudioSource>();
    auto& record = root.add<match::AI_DataClass_Component>();
    record.ai_Data->ai_Name = state::GlobalVars.playerName.get();
    auto& health = root.add<combat::PlayerDamageReceiver>();
    health.MinDeathDelay = health.MaxDeathDelay = 0.5f;
    auto& respawner = root.add<combat::zr_PlayerRespawner_modified>();
    respawner.MinRespawnTime = respawner.MaxRespawnTime = 3;
    root.add<combat::InstantiatePlayerWeapon>().defaultWeaponIndex = 17;
    root.add<RangeArmoury>();
    root.add<RangeReadouts>();
    match::GlobalFindObjects::playerGameObjectInst = &root;
    match::GlobalFindObjects::playerFPPlayerEventHandlerInst = rig.hub;
    match::GlobalFindObjects::zr_FPCameraInst = rig.camera;
    return root;
}

void buildRange(scene::World& world) {
    state::GlobalVars.isSinglePlayer = true;
    state::GlobalVars.gameModeChoosed = "DeathMatch";
    state::GlobalVars.teamChoosed = "Team1";
    registerDropTemplates(world.registry());
    ground(world);
    auto& bullets = world.create("BulletPooling").add<combat::BulletPooling>();
    bullets.BulletObjectsArr.push_back({"Bullet", world.templateAt("Range/Bullet"), 24});
    for (const auto& [name, at] : {std::pair{"Target A", Vec3{0, 0, 6}}, std::pair{"Target B", Vec3{-4, 0, 10}},
                                   std::pair{"Target C", Vec3{5, 0, 16}}})
        target(world, name, at);
    scene::Object& playerObject = player(world);
    hud(world, playerObject);

    scene::Object& strip = world.create("Inventory");
    auto& slots = strip.add<match::RepresentPlayerInventory>();
    for (int number = 1; number <= kWeaponSlots; ++number)
        slots.weaponSprites.push_back(std::string{combat::weaponNameOfNumber(number)});
    auto& carousel = strip.add<combat::WeaponSwitcherControl_SinglePlayer>();
    carousel.PlayerInventoryInst = &slots;
    carousel.playerInst = &playerObject;
    for (int number = 1; number <= kWeaponSlots; ++number) {
        const combat::WeaponTuning* tuning = combat::WeaponTuning::ofNumber(number);
        carousel.weaponsToDrop.push_back(tuning ? world.templateAt("Range/Thrown/" + tuning->name) : scene::Template{});
    }
    slots.WeaponSwitcherInst_SinglePlayer = &carousel;
    slots.carouselOwner = &carousel;
    auto& hands = *playerObject.get<combat::InstantiatePlayerWeapon>();
    hands.InventoryRepresentationInst = &slots;
    carousel.InstantiatePlayerWeaponInst = &hands;

    // The pool is made as a match starts; then the range hands out the weapons.
    bullets.prepareBulletsForPooling();
    if (const combat::WeaponTuning* lying = combat::WeaponTuning::ofNumber(kLyingPistol))
        world.instantiate(world.templateAt("Range/PickUp/" + lying->name), Vec3{3, 0.5f, -6}, {});
}

} // namespace

void registerCombatRange(scene::Registry& registry) { registry.addScene(kCombatRange, buildRange); }

} // namespace drive
