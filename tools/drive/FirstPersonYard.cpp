/*
 * Builds a walled 40 m test ground and puts a playable first-person character on it, with a gun
 * made of boxes and on-screen buttons. Construction runs from ground to player rig to gun to
 * controls, and the gun hangs under the weapons node that the finished rig returns. While the yard
 * runs, control passes through the player's event hub: StandInWeapons polls its attack state, asks
 * it for a round before each shot, and answers its interact event with a grenade. The magazine and
 * ammunition kinds are made along with the gun, and the inventory is filled from them when
 * StandInWeapons starts.
 */
#include "drive/FirstPersonYard.h"

#include "match/MatchObjectNames.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/PainOverlay.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerRig.h"
#include "platform/first_person/ThrownGrenade.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/match/hud/TouchControls.h"

namespace drive {

using scenes::match::hud::actionButton;
using scenes::match::hud::lookPadAndMoveStick;
using scenes::match::hud::uiBox;
namespace {

using core::Color;
using core::Vec2;
using core::Vec3;
using namespace first_person;

// The stand-in gun's pace: ten rounds a second, and the grenade's throw.
constexpr float kSecondsPerRound = 0.1f;
constexpr float kThrowSpeed = 14;

render::MaterialPtr paint(Color color, float specular = 0) {
    auto material = std::make_shared<render::Material>();
    material->color = color;
    material->specular = specular;
    return material;
}

// Paving in squares of a metre, so that motion shows.
render::MaterialPtr floorMaterial() {
    auto texture = std::make_shared<render::Texture>(
        core::IVec2{64, 64},
        [](render::Image& image) {
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const bool joint = x < 2 || y < 2;
                    // Integer division picks the check: texel (10, 10) sums to 0 and takes 0.76,
                    // (40, 10) sums to 1 and takes 0.82, and (40, 40) sums to 2 and takes 0.76
                    // again.
                    const float shade = ((x / 32 + y / 32) % 2) ? 0.82f : 0.76f;
                    image.at(x, y) = render::Pixel::from(joint ? Color::fromHex(0x8C8070)
                                                               : Color{shade, shade * 0.95f, shade * 0.86f, 1});
                }
        },
        render::Sampling{.repeats = true, .hasMipLevels = true});
    auto material = std::make_shared<render::Material>(texture);
    // Twenty repeats over the 40 m floor make one copy 2 m wide, so each 32-texel half of it is a
    // metre. A change to the floor's size needs a change here too.
    material->main.scale = {20, 20};
    return material;
}

// Mesh and collider take the same size, so what is seen is what blocks the player. The position is
// the box's middle: a box standing on the floor needs half its height as y. The lambda captures by
// reference, so it is valid only while this call lasts.
scene::Object& solid(scene::World& world, std::string_view name, Vec3 centre, Vec3 size,
                     const render::MaterialPtr& look, Vec3 euler = {}) {
    return world.build(name, [&](scene::Object& object) {
        object.setPosition(centre);
        object.setEulerAngles(euler);
        auto& renderer = object.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box(size)));
        renderer.setSharedMaterial(look);
        renderer.setStatic(true);
        object.add<physics::BoxCollider>(size);
    });
}

void buildGround(scene::World& world) {
    // The centre at -0.5 and the height of 1 put the top of the floor at y = 0, the level from
    // which the other heights here are reckoned.
    solid(world, "Floor", {0, -0.5f, 0}, {40, 1, 40}, floorMaterial());
    const auto plaster = paint(Color::fromHex(0xE8DCC4));
    solid(world, "WallNorth", {0, 1.5f, 20}, {40, 3, 0.5f}, plaster);
    solid(world, "WallSouth", {0, 1.5f, -20}, {40, 3, 0.5f}, plaster);
    solid(world, "WallEast", {20, 1.5f, 0}, {0.5f, 3, 40}, plaster);
    solid(world, "WallWest", {-20, 1.5f, 0}, {0.5f, 3, 40}, plaster);
    solid(world, "WallMiddle", {-6, 1.25f, 4}, {8, 2.5f, 0.4f}, plaster);

    // Stairs of 0.2 m steps up to a landing 1.6 m high.
    const auto stone = paint(Color::fromHex(0xB9A98C));
    // Each step is a solid block down to the floor, hence its centre at half its height. The first
    // has its top at 0.2 m and z = 2, the last its top at 1.6 m and z = 4.45, level with the
    // landing.
    for (int step = 0; step < 8; ++step) {
        const float top = 0.2f * static_cast<float>(step + 1);
        solid(world, "Step", {6, top / 2, 2 + 0.35f * static_cast<float>(step)}, {3, top, 0.35f}, stone);
    }
    solid(world, "Landing", {6, 0.8f, 6.3f}, {3, 1.6f, 3}, stone);

    // A ramp of 20 degrees beside them.
    solid(world, "Ramp", {11, 0.9f, 4}, {3, 0.2f, 6}, paint(Color::fromHex(0x7FA37A)), {-20, 0, 0});

    const auto crate = paint(Color::fromHex(0xB07A45));
    solid(world, "Crate", {-3, 0.5f, -3}, {1, 1, 1}, crate);
    solid(world, "Crate", {-1.8f, 0.4f, -3.2f}, {0.8f, 0.8f, 0.8f}, crate, {0, 20, 0});
    // This one rests on the first crate: its underside is at 1.4 - 0.4 = 1.0 m, which is that
    // crate's top.
    solid(world, "Crate", {-2.5f, 1.4f, -3}, {0.8f, 0.8f, 0.8f}, crate, {0, 35, 0});
    solid(world, "Barrel", {3, 0.6f, -5}, {0.7f, 1.2f, 0.7f}, paint(Color::fromHex(0x3D8BFF), 0.4f));
}

// The box gun in hand until the weapon models land: receiver, barrel, grip, magazine and sight.
scene::Object& buildBoxGun(scene::Object& holder) {
    scene::Object& gun = holder.addChild("BoxGun");
    scene::Object& model = gun.addChild("Model");
    const auto metal = paint(Color::fromHex(0x2E3338), 0.7f);
    const auto grip = paint(Color::fromHex(0x6B4A2E));
    // Adds one box under the model node and returns it, so that the caller can keep the piece it
    // needs later, as it does with the muzzle flash.
    const auto part = [&](std::string_view name, Vec3 centre, Vec3 size, const render::MaterialPtr& look) {
        scene::Object& piece = model.addChild(name);
        piece.setLocalPosition(centre);
        auto& renderer = piece.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box(size)));
        renderer.setSharedMaterial(look);
        return &piece;
    };
    part("Receiver", {0, 0, 0}, {0.05f, 0.07f, 0.3f}, metal);
    part("Barrel", {0, 0.01f, 0.24f}, {0.022f, 0.022f, 0.22f}, metal);
    part("Grip", {0, -0.07f, -0.07f}, {0.04f, 0.1f, 0.05f}, grip);
    part("Magazine", {0, -0.08f, 0.05f}, {0.035f, 0.12f, 0.06f}, metal);
    part("Stock", {0, -0.01f, -0.2f}, {0.045f, 0.07f, 0.14f}, grip);
    part("Sight", {0, 0.05f, 0.02f}, {0.012f, 0.03f, 0.02f}, metal);
    // The flash is centred at z = 0.37, just past the barrel's end at 0.24 + 0.11 = 0.35. Unlit
    // and additive, it adds its colour to what lies behind it and does not darken in shade.
    scene::Object* muzzle = part("MuzzleFlash", {0, 0.01f, 0.37f}, {0.06f, 0.06f, 0.06f}, [] {
        auto flash = std::make_shared<render::Material>();
        flash->shading = render::Shading::Unlit;
        flash->blend = render::Blend::Additive;
        flash->color = Color::fromHex(0xFFD27A);
        return flash;
    }());
    // This has to follow the last part, since it reaches only the children that are there by now.
    gun.setLayerWithChildren(CollisionLayers::Weapon);

    auto& weapon = gun.add<WeaponViewModel>();
    weapon.weaponModel = model;
    weapon.muzzleFlash = muzzle;
    weapon.muzzlePoint = muzzle;
    // Looked up by name, so the string must stay the same as the one given to the part above.
    weapon.shellPoint = model.findChild("Receiver");
    auto ammo = std::make_shared<AmmoKind>();
    ammo->DisplayName = "rifle round";
    auto magazine = std::make_shared<MagazineKind>();
    // The magazine kind carries the ammunition kind with it, and StandInWeapons finds the reserve
    // to fill through that same link.
    magazine->UnitType = ammo;
    magazine->Capacity = 30;
    weapon.magazine = magazine;
    // Switched off at the start, so that no flash hangs at the barrel before the first shot.
    muzzle->setActive(false);
    return gun;
}

// Fires the box gun while the attack is held and throws a grenade on the interact action, so that the yard shows the
// view model's kick, flash and shells without the game's weapons.
class StandInWeapons : public scene::Behaviour {
protected:
    void onStart() override {
        hub_ = PlayerEventHub::of(object());
        auto* selector = object().getInChildren<WeaponSelector>();
        // The slot is activated before the current weapon is read below, and the same slot number,
        // 1, then picks the magazine record to fill.
        if (selector) selector->activate(1);
        if (auto* inventory = object().get<ItemInventory>(); inventory && selector && selector->currentWeapon()) {
            MagazineRecord& magazine = inventory->magazineOf(1, selector->currentWeapon()->magazine);
            magazine.Count = magazine.Capacity;
            // A reserve of 90 rounds is three refills of the box gun's 30.
            inventory->stockOf(magazine.UnitType).Count = 90;
        }
        hub_->Interact.started.subscribe(this, &StandInWeapons::throwGrenade);
    }

    void onUpdate() override {
        if (!hub_) return;
        // The cooldown runs down whether or not the attack is held, so the first shot after a
        // pause comes at once.
        cooldown_ -= time().delta();
        if (!hub_->Attack.isActive() || cooldown_ > 0) return;
        // Set before the weapon and ammunition checks, so an empty gun asks for a reload at this
        // pace and not on every frame. The overshoot is dropped, which makes ten a second the
        // upper limit: with frames of 0.03 s a shot falls on every fourth frame, 0.12 s apart.
        cooldown_ = kSecondsPerRound;
        auto* selector = object().getInChildren<WeaponSelector>();
        WeaponViewModel* weapon = selector ? selector->currentWeapon() : nullptr;
        if (!weapon || !weapon->isWielded()) return;
        // A round must be granted before anything is shown. When it is refused, a reload is
        // requested instead, and there is no kick, flash or shell.
        if (!hub_->DepleteAmmo.tryIt()) {
            hub_->AutoReload.tryIt();
            return;
        }
        weapon->Kick({0, 0.004f, -0.03f}, {-4, 0, 0});
        weapon->ShowMuzzleFlash();
        weapon->EjectShell();
        if (auto* camera = object().getInChildren<PlayerCamera>()) camera->kick({0, 0.5f});
    }

private:
    void throwGrenade() {
        auto* camera = object().getInChildren<PlayerCamera>();
        if (!camera) return;
        const scene::Object& eye = camera->object();
        // Starts half a metre ahead of the eye. The throw adds 2 m/s straight up and the player's
        // own velocity to the 14 m/s along the view: standing still and looking level, that is
        // about 14.1 m/s at 8 degrees above the horizon.
        ThrownGrenade::launch(world(), eye.position() + eye.forward() * 0.5f,
                              eye.forward() * kThrowSpeed + Vec3{0, 2, 0} + hub_->Velocity.get(), &object());
    }

    core::Handle<PlayerEventHub> hub_;
    float cooldown_ = 0;
};

void buildTouchControls(scene::World& world) {
    scene::Object& canvas = world.create("TouchControls");
    canvas.add<ui::RectTransform>();
    canvas.add<ui::Canvas>().setReferenceSize({1280, 720});
    canvas.add<TouchUiManager>();

    scene::Object& pain = canvas.addChild("PainOverlay");
    pain.add<ui::RectTransform>().fillParent();
    pain.add<PainOverlay>();

    lookPadAndMoveStick(canvas);

    actionButton(canvas, "FireButton", "FIRE", Action::Attack, {-150, 190}, 150);
    actionButton(canvas, "JumpButton", "JUMP", Action::Jump, {-80, 360}, 96);
    actionButton(canvas, "CrouchButton", "CROUCH", Action::Crouch, {-300, 80}, 96);
    actionButton(canvas, "ReloadButton", "R", Action::Reload, {-320, 230}, 80);
    actionButton(canvas, "ScopeButton", "SCOPE", Action::Zoom, {-200, 460}, 80);
    // The grenade goes by the interact action, the one StandInWeapons subscribes to.
    actionButton(canvas, "GrenadeButton", "NADE", Action::Interact, {-340, 380}, 80);
    actionButton(canvas, "RunButton", "RUN", Action::Run, {-90, 520}, 80);

    auto& crosshair = uiBox(canvas, "Crosshair", {0.5f, 0.5f}, {}, {6, 6}).add<ui::Image>();
    // A radius of half the 6-unit side turns the square into a round dot.
    crosshair.setCornerRadius(3);
    crosshair.setColor({1, 1, 1, 0.9f});
    // Not a pointer target, so the dot does not take touches meant for the controls around it.
    crosshair.setPointerTarget(false);
}

void buildYard(scene::World& world) {
    buildGround(world);
    scene::Object& player = world.create(match::kPlayerObject);
    player.setPosition({0, 0, -8});
    // The rig comes first because the gun needs its weapons node, and StandInWeapons looks for the
    // hub, selector, inventory and camera on the player when it starts.
    const PlayerRig rig = PlayerRig::build(player);
    buildBoxGun(*rig.weapons);
    player.add<StandInWeapons>();
    buildTouchControls(world);
}

} // namespace

void registerFirstPersonYard(scene::Registry& registry) { registry.addScene(kFirstPersonYard, buildYard); }

} // namespace drive
