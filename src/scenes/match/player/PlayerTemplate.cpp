#include "scenes/match/player/PlayerTemplate.h"

#include "combat/body/qv_BodyAnimator.h"
#include "combat/damage/HealthZonesList.h"
#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/damage/zr_ExplosionDamage.h"
#include "combat/fire/BulletPooling.h"
#include "combat/fire/GunProperties.h"
#include "combat/fire/ProjectileSpawnPoint.h"
#include "combat/fire/Recoil.h"
#include "combat/fire/WeaponFireControl.h"
#include "combat/fire/zr_Bullet.h"
#include "combat/pickups/WeaponPickable.h"
#include "combat/pickups/my_Remover.h"
#include "combat/pickups/zr_HealthPowerup.h"
#include "combat/pickups/zr_ItemPickup_modified.h"
#include "combat/pickups/zr_PlayerRespawner_modified.h"
#include "combat/pickups/zr_Remover_modified.h"
#include "combat/weapons/DisableZoomNotSnipers.h"
#include "combat/weapons/InMatchWeaponIndex.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "combat/weapons/SniperScript_SinglePlayer.h"
#include "combat/weapons/WeaponSwitcherControl_SinglePlayer.h"
#include "combat/weapons/WeaponTuning.h"
#include "combat/weapons/zr_FPWeaponReloader.h"
#include "localization/LocalizationDataDictionary.h"
#include "match/AI_DataClass_Component.h"
#include "match/GlobalFindObjects.h"
#include "match/RepresentPlayerInventory.h"
#include "match/WeaponsType.h"
#include "match/hud/CameraShakeOnShoot.h"
#include "match/hud/OnEnableWeaponScript.h"
#include "match/props/SetPlayerName.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/Spawn.h"
#include "platform/core/Random.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/KeyboardMouseInput.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/first_person/PlayerRig.h"
#include "platform/first_person/SpectatorCamera.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/MuzzleFlash.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "scenes/match/BloodSplashes.h"
#include "scenes/match/MatchSceneObjects.h"
#include "scenes/match/player/LocalPlayer.h"
#include "scenes/match/player/PlayerActions.h"
#include "scenes/match/player/zr_RagdollHandler.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/SetSkinOnGun.h"
#include "weapons/WeaponDressers.h"
#include "weapons/WeaponModelBuilder.h"

#include <algorithm>
#include <array>

namespace scenes::match::player {
namespace {

using core::Color;
using core::Vec3;
using first_person::CollisionLayers;

constexpr int kWeaponSlots = 23;
// The player's body as the bots' shots meet it, metres.
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.8f;
// The pool keeps enough bullets for the fastest gun's magazine and the bots' shots in the air at once.
constexpr int kPooledBullets = 24;
// The refill's ammunition is put where the player stands: it reaches the capsule at once, and goes after a while if
// nobody takes it (a full stock refuses it).
constexpr float kAmmunitionReach = 1.0f;
constexpr float kAmmunitionLifetime = 2.0f;
// The flash reaches this far along the barrel, metres; each shot turns it about the barrel and sizes it anew, within
// these shares, so that a burst flickers instead of showing the same picture.
constexpr float kFlashLength = 0.16f;
constexpr float kFlashSmallest = 0.8f;
constexpr float kFlashLargest = 1.2f;
// A health kit is taken from a step away, and is back in half a minute.
constexpr float kHealthKitReach = 0.8f;
constexpr float kHealthKitReturnSeconds = 30;
// How a kind of weapon is held: its slot type for the selector and the HUD (knife 0, pistol 1, heavy 2, thrown 3),
// and where it rests in the holder's space (x right, y up, z forward, metres): long guns low and right, so that they
// leave the middle of the view free, pistols nearer and higher, held out in the right hand.
// A knife and a grenade are held further out and tipped up and inward, so that the blade and the grenade show above
// the fist instead of hiding behind it.
struct Hold {
    int type;
    Vec3 rest;
    Vec3 turn; // Degrees: pitch, yaw, roll.
};
constexpr Hold kLongGunHold{2, {0.17f, -0.165f, 0.38f}, {}};
constexpr Hold kPistolHold{1, {0.11f, -0.12f, 0.36f}, {}};
constexpr Hold kKnifeHold{0, {0.2f, -0.2f, 0.42f}, {-35, -20, 0}};
constexpr Hold kThrownHold{3, {0.2f, -0.17f, 0.46f}, {-25, -15, 0}};

Hold holdOf(const combat::WeaponTuning& tuning) {
    return tuning.kind == "Knife"     ? kKnifeHold
           : tuning.kind == "Pistol"  ? kPistolHold
           : tuning.kind == "Grenade" ? kThrownHold
                                      : kLongGunHold;
}

render::MaterialPtr paint(Color color, float specular = 0) {
    auto material = std::make_shared<render::Material>();
    material->color = color;
    material->specular = specular;
    return material;
}

// A bullet hole's picture and its width on the wall (metres): the pit takes about a third of it.
constexpr int kHoleTextureSize = 32;
constexpr float kHoleWidth = 0.06f;
constexpr float kHoleLift = 0.004f;
constexpr float kHolePit = 0.36f;
constexpr float kScorchShade = 0.55f;

// A bullet's hole: a round dark pit with a ragged rim, in a ring of scorch that fades into the wall, on clear
// ground, so that the square it is drawn on never shows.
render::TexturePtr bulletHoleTexture() {
    static const render::TexturePtr texture = std::make_shared<render::Texture>(
        core::IVec2{kHoleTextureSize, kHoleTextureSize},
        [](render::Image& image) {
            constexpr float kTau = 6.2831853f;
            core::Random random{0x401E};
            std::array<float, 7> rim{};
            for (float& wobble : rim)
                wobble = random.range(0.8f, 1.0f);
            for (int y = 0; y < kHoleTextureSize; ++y) {
                for (int x = 0; x < kHoleTextureSize; ++x) {
                    const core::Vec2 at{(static_cast<float>(x) + 0.5f) / kHoleTextureSize * 2 - 1,
                                        (static_cast<float>(y) + 0.5f) / kHoleTextureSize * 2 - 1};
                    const float turn = (std::atan2(at.y, at.x) / kTau + 0.5f) * static_cast<float>(rim.size());
                    const auto low = static_cast<std::size_t>(turn) % rim.size();
                    const float blend = turn - std::floor(turn);
                    const float edge = kHolePit * (rim[low] * (1 - blend) + rim[(low + 1) % rim.size()] * blend);
                    const float reach = glm::length(at);
                    const float pit = core::clamp01((edge - reach) * 24);
                    const float scorch = kScorchShade * core::clamp01(1 - reach) * core::clamp01(1 - reach);
                    const float shade = 0.04f + 0.1f * core::clamp01((reach - edge) * 4);
                    image.at(x, y) = render::Pixel::from({shade, shade * 0.9f, shade * 0.8f, std::max(pit, scorch)});
                }
            }
        },
        render::Sampling{.hasMipLevels = true});
    return texture;
}

// A bullet of the pool: invisible until it proves to leave a hole, with dust and blood to show.
void bulletTemplate(scene::Object& bullet) {
    // A hit near by is as loud as the shot that made it.
    bullet.addConfigured<audio::AudioSource>([](audio::AudioSource& source) {
        source.spatialBlend = 1;
        source.minDistance = 4;
    });
    auto& shot = bullet.add<combat::zr_Bullet>();
    scene::Object& hole = bullet.addChild("Hole");
    hole.setLocalScale(Vec3{kHoleWidth});
    // Lifted off the wall by a hair, so that the wall never shows through it when looked at from aside.
    hole.setLocalPosition({0, 0, -kHoleLift});
    auto& decal = hole.add<render::Decal>();
    decal.texture = bulletHoleTexture();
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
    scene::Object& blood = puff("Blood", Color::fromHex(0x8A0A0A, 0.9f), 0.04f);
    addBloodDrops(blood);
    shot.bloodEffect = &blood;
}

// The model that a tuning file names: a knife file names its kind ("knives/Bajonett"), which is the melee model.
std::optional<state::WeaponModel> modelOf(const combat::WeaponTuning& tuning) {
    if (tuning.model.starts_with("knives/")) return state::WeaponModel::Melee;
    return core::parseEnum<state::WeaponModel>(tuning.model);
}

scene::Object* findNamed(scene::Object& root, std::string_view name) {
    scene::Object* found = nullptr;
    root.walk(scene::Inactive::Include, [&](scene::Object& object) {
        if (found) return false;
        if (object.name() == name) found = &object;
        return !found;
    });
    return found;
}

// How each forearm leaves its grip, as turns about the palm: the right arm comes from the lower right of the view, the
// left one from below the handguard, so that neither hides the gun.
constexpr float kRightArmYaw = -30, kRightArmPitch = -12;
constexpr float kLeftArmYaw = 4, kLeftArmPitch = -18;

// Moves each top-level part of one side of the hands (sleeve, cuff, palm) so that its hand's mount meets the grip, and
// turns them about the grip by `turn`.
void fitHand(scene::Object& hands, std::string_view side, Vec3 ownMount, Vec3 grip, core::Quat turn) {
    hands.walk(scene::Inactive::Include, [&](scene::Object& object) {
        if (object.name().starts_with(side) && object.parent() && object.parent()->name() == "Body") {
            object.setLocalPosition(grip + turn * (object.localPosition() - ownMount));
            object.setLocalRotation(turn * object.localRotation());
        }
        return true;
    });
}

// The holders of each side's hands under a gun's model are named by the side and this.
constexpr std::string_view kHandsSuffix = "Hands";

// Where a hand with nothing to hold goes: below and behind the eye, out of the view however the weapon is tipped.
constexpr Vec3 kHandOutOfView{-0.1f, -0.6f, -0.5f};

// The hands of the player's side, built under the gun's model, each palm on its grip mount; a knife or a grenade is
// held in the right hand only, the left one kept out of the view.
// The player's own body, a soldier of the player's side below the root, animated from the hub by the body animator.
// It is on the player's layer, which no first-person camera draws, and has no hit zones: shots find the player's own
// capsule. Its pose is what the fall at death starts from.
scene::Object* playerBody(scene::World& world, scene::Object& root, const std::string& team) {
    const auto spawned = character::spawn(world, team.empty() ? state::GlobalVars.teamChoosed : team, &root,
                                          {.hitZones = false, .ragdollLayer = CollisionLayers::Ragdoll});
    if (!spawned) return nullptr;
    spawned->root.setName("PlayerBody");
    spawned->root.setLayerWithChildren(CollisionLayers::LocalPlayer);
    auto& animator = spawned->animator.object().add<combat::qv_BodyAnimator>();
    if (const auto head = spawned->bones.find("Head"); head != spawned->bones.end())
        animator.m_HeadLookBones.push_back(head->second);
    return &spawned->root;
}

void addHands(scene::Object& holder, const model::ModelMesh& gun, bool twoHanded, const std::string& team) {
    const state::WeaponModel handsModel = team == "Team2" ? state::WeaponModel::T_Hands : state::WeaponModel::CT_Hands;
    const weapons::BuiltWeaponModel hands = weapons::buildWeaponModel(holder, handsModel, {.withAttachables = false});
    if (!hands.root) return;
    // The gloves wear the glove skin selected in the blueprints; the sleeves keep the side's cloth.
    hands.root->add<weapons::SetSkinOnGun>().uniqueNameOfWeapon = "Hand";
    const weapons::WeaponShape* shape = weapons::WeaponShapes::get(weapons::WeaponShapes::fileOf(handsModel));
    if (!shape) return;
    for (const std::string_view side : {std::string_view{"right"}, std::string_view{"left"}}) {
        const std::string mountName = std::string{side} + "Hand";
        const model::Mount* own = shape->model.mount(mountName);
        const model::Mount* grip = gun.mount(mountName);
        if (!own) continue;
        const Vec3 ownAt = shape->model.mountPosition(*own);
        const bool right = side == "right";
        if (!grip || (!right && !twoHanded)) {
            fitHand(*hands.root, side, ownAt, kHandOutOfView, core::Quat{});
            continue;
        }
        const core::Quat turn = core::angleAxis(right ? kRightArmYaw : kLeftArmYaw, {0, 1, 0}) *
                                core::angleAxis(right ? kRightArmPitch : kLeftArmPitch, {1, 0, 0});
        fitHand(*hands.root, side, ownAt, gun.mountPosition(*grip), turn);
    }
}

// Shows the hands of the side the player chose, as the choice comes after the player is built and may change between
// matches of one scene's life.
class HandsOfChosenSide : public scene::Behaviour {
protected:
    void onEnable() override { show(); }
    void onUpdate() override {
        if (shown_ != state::GlobalVars.teamChoosed) show();
    }

private:
    void show() {
        shown_ = state::GlobalVars.teamChoosed;
        for (scene::Object* hands : object().children())
            if (hands->name().ends_with(kHandsSuffix)) hands->setActive(hands->name().starts_with(shown_));
    }

    std::string shown_;
};

// Each time the flash shows, it stands at a new turn and size. Only what is seen draws from this random source.
class FlashTurn : public scene::Behaviour {
public:
    float size = 1; // Times the first-person flash.

protected:
    void onEnable() override {
        object().setLocalEulerAngles({0, 0, random_.range(0.0f, 360.0f)});
        object().setLocalScale(Vec3{size * random_.range(kFlashSmallest, kFlashLargest)});
    }

private:
    core::Random random_{0xF1A5};
};

// The hands of a side, or of both sides when the side is not known yet (an empty name), shown as chosen.
void addSideHands(scene::Object& holder, const model::ModelMesh& gun, bool twoHanded, const std::string& team) {
    if (!team.empty()) return addHands(holder, gun, twoHanded, team);
    for (const std::string side : {"Team1", "Team2"})
        addHands(holder.addChild(side + std::string{kHandsSuffix}), gun, twoHanded, side);
    holder.add<HandsOfChosenSide>();
}

// The dressed first-person model of a gun under its holder, with its muzzle flash and shell point found on the
// model's mounts, on the holder's layer.
void buildModel(scene::Object& holder, first_person::WeaponViewModel& viewModel, const combat::WeaponTuning& tuning,
                const std::string& team) {
    const std::optional<state::WeaponModel> model = modelOf(tuning);
    if (!model) return;
    const weapons::BuiltWeaponModel built = weapons::buildWeaponModel(holder, *model);
    if (!built.root) return;
    // A grenade has one look and no kinds to choose from; the dresser, which shows the kind of the base list's entry,
    // would hide it.
    if (tuning.kind != "Grenade") weapons::addFirstPersonDresser(built, *model);
    // Over the base look of a gun the player has no owned weapon chosen for, the skin selected in the blueprints shows.
    if (tuning.kind != "Knife" && tuning.kind != "Grenade")
        built.root->add<weapons::SetSkinOnGun>().uniqueNameOfWeapon = tuning.name;
    const weapons::WeaponShape* shape =
        weapons::WeaponShapes::get(weapons::WeaponShapes::fileOf(*model, weapons::SubWeaponModel::Bajonett));
    if (*model != state::WeaponModel::Melee) shape = weapons::WeaponShapes::get(weapons::WeaponShapes::fileOf(*model));
    if (shape) addSideHands(holder, shape->model, tuning.kind != "Knife" && tuning.kind != "Grenade", team);

    if (scene::Object* flash = addMuzzleFlash(*built.root)) {
        viewModel.muzzlePoint = flash->parent();
        viewModel.muzzleFlash = flash;
    }
    const std::string ejectionMount = std::string{"ejection"} + std::string{weapons::kMountSuffix};
    if (scene::Object* ejection = findNamed(*built.root, ejectionMount)) viewModel.shellPoint = ejection;
    built.root->setLayerWithChildren(holder.layer());
}

// Builds a gun's first-person model when the gun is first wielded rather than with the player: the player carries
// every gun of the match, and takes few of them in hand. It sits on the gun's object before the view model, so the
// model stands before the view model and the dressing look for it; the dressing then keeps it up to date.
class ModelOnFirstWield : public scene::Behaviour {
public:
    const combat::WeaponTuning* tuning = nullptr;
    std::string team;

protected:
    void onEnable() override {
        auto* viewModel = object().get<first_person::WeaponViewModel>();
        if (built_ || !tuning || !viewModel || !viewModel->weaponModel) return;
        built_ = true;
        // Built switched off, so that the dressing starts once all its fields are set, as it would in a scene.
        scene::Object& holder = *viewModel->weaponModel;
        holder.setActive(false);
        buildModel(holder, *viewModel, *tuning, team);
        holder.setActive(true);
    }

private:
    bool built_ = false;
};

// The ammunition that a gun's refill puts at the player: an item pick-up of the gun's spare rounds, taken at once.
scene::Template ammunitionTemplate(scene::Registry& registry, const combat::WeaponTuning& tuning,
                                   const std::shared_ptr<const first_person::MagazineKind>& magazine) {
    const std::string path = "Match/Ammo/" + tuning.name;
    registry.addTemplate(path, [rounds = magazine->UnitType, spare = tuning.spare](scene::Object& box) {
        box.setLayer(CollisionLayers::Pickup);
        box.add<physics::SphereCollider>(kAmmunitionReach).setTrigger(true);
        box.addConfigured<combat::zr_ItemPickup_modified>([&](combat::zr_ItemPickup_modified& pickUp) {
            pickUp.m_Item.Type = rounds;
            pickUp.Amount = spare;
            pickUp.m_Recipient.Tags = {"Team1", "Team2"};
            // A full stock simply leaves it lying: the refill is no offer that the player turned down.
            pickUp.m_Messages.FailSingle.clear();
            pickUp.m_Messages.FailMultiple.clear();
        });
        box.add<combat::my_Remover>().LifeTime = kAmmunitionLifetime;
    });
    return *registry.findTemplate(path);
}

first_person::WeaponViewModel& addWeapon(scene::Object& holder, const combat::WeaponTuning* tuning,
                                         const std::string& team) {
    scene::Object& weapon = holder.addChild(tuning ? tuning->name : "NoName");
    weapon.setActive(false);
    weapon.addChild("OnEnableWeapon").add<::match::OnEnableWeaponScript>();
    if (tuning) {
        weapon.addConfigured<ModelOnFirstWield>([&](ModelOnFirstWield& model) {
            model.tuning = tuning;
            model.team = team;
        });
    }
    auto& viewModel = weapon.add<first_person::WeaponViewModel>();
    if (!tuning) return viewModel;
    const Hold hold = holdOf(*tuning);
    viewModel.weaponType = hold.type;
    viewModel.restPosition = hold.rest;
    viewModel.restRotation = hold.turn;
    viewModel.isMelee = tuning->kind == "Knife";
    if (tuning->magazine > 0) {
        auto ammo = std::make_shared<first_person::AmmoKind>();
        const bool thrown = tuning->kind == "Grenade";
        // Named as the weapon is shown everywhere else, in the chosen language, which stays as it is for the match.
        const std::string shownName = weapons::AllWeaponsVisualData::shownNameOf(tuning->name);
        ammo->DisplayName = thrown ? std::string{localization::LocalizationDataDictionary::GetLocalizedText("grenade")}
                                   : localization::formatLocalized("{} round", shownName);
        ammo->IndefiniteArticle = "a";
        ammo->DisplayNameFull =
            thrown ? std::string{localization::LocalizationDataDictionary::GetLocalizedText("a grenade")}
                   : localization::formatLocalized("a box of {} rounds", shownName);
        ammo->StockCapacity = std::max(tuning->spare, 1);
        auto magazine = std::make_shared<first_person::MagazineKind>();
        magazine->UnitType = ammo;
        magazine->Capacity = tuning->magazine;
        viewModel.magazine = magazine;
    }
    viewModel.weaponModel = &weapon.addChild("Model");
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
    } else {
        weapon.add<combat::DisableZoomNotSnipers>();
    }
    weapon.setLayerWithChildren(CollisionLayers::Weapon);
    return viewModel;
}

// The carousel and the slots strip that show and switch the player's weapons, with the thrown copy of each gun.
void addCarousel(scene::World& world, scene::Object& player) {
    scene::Object& strip = world.create("Inventory");
    auto& slots = strip.add<::match::RepresentPlayerInventory>();
    for (int number = 1; number <= kWeaponSlots; ++number)
        slots.weaponSprites.push_back(std::string{combat::weaponNameOfNumber(number)});
    auto& carousel = strip.add<combat::WeaponSwitcherControl_SinglePlayer>();
    carousel.PlayerInventoryInst = &slots;
    carousel.playerInst = &player;
    for (int number = 1; number <= kWeaponSlots; ++number) {
        const combat::WeaponTuning* tuning = combat::WeaponTuning::ofNumber(number);
        carousel.weaponsToDrop.push_back(tuning && world.registry().findTemplate(thrownTemplate(tuning->name))
                                             ? world.templateAt(thrownTemplate(tuning->name))
                                             : scene::Template{});
    }
    slots.WeaponSwitcherInst_SinglePlayer = &carousel;
    slots.carouselOwner = &carousel;
    auto& hands = *player.get<combat::InstantiatePlayerWeapon>();
    hands.InventoryRepresentationInst = &slots;
    carousel.InstantiatePlayerWeaponInst = &hands;
}

// The free camera of a player out of the round, off until a death in a round-based match switches it on.
scene::Object& spectator(scene::World& world) {
    scene::Object& eye = world.create("SpectatorPlayer");
    eye.setLayer(CollisionLayers::SpectatorPlayer);
    eye.setTag(render::kMainCameraTag);
    eye.add<render::Camera>().cullingMask = ~scene::layerMask(CollisionLayers::Weapon, CollisionLayers::LocalPlayer);
    eye.add<first_person::SpectatorCamera>();
    // And it hears from where it watches, while the player's own ears are off with the player.
    eye.add<audio::AudioListener>();
    // The keys and the mouse steer it while the player, who holds them otherwise, is switched off.
    eye.add<first_person::KeyboardMouseInput>();
    // The round's result is announced through it while the player is out of the round.
    eye.add<audio::AudioSource>();
    eye.setActive(false);
    return eye;
}

} // namespace

scene::Object* addMuzzleFlash(scene::Object& gun, float size) {
    const std::string muzzleMount = std::string{"muzzle"} + std::string{weapons::kMountSuffix};
    scene::Object* muzzle = findNamed(gun, muzzleMount);
    if (!muzzle) return nullptr;
    scene::Object& flash = muzzle->addChild(kMuzzleFlash);
    auto& renderer = flash.add<render::MeshRenderer>();
    static const render::MeshPtr star = std::make_shared<render::Mesh>(render::muzzleFlashMesh(kFlashLength));
    renderer.setMesh(star);
    renderer.setSharedMaterial(render::muzzleFlashMaterial());
    flash.add<FlashTurn>().size = size;
    flash.setLayer(gun.layer());
    flash.setActive(false);
    return &flash;
}

std::string pickUpTemplate(std::string_view gunName) { return "Match/PickUp/" + std::string{gunName}; }
std::string thrownTemplate(std::string_view gunName) { return "Match/Thrown/" + std::string{gunName}; }

void registerCombatTemplates(scene::Registry& registry) {
    // The health kit: a white case with a red cross on its lid, which heals to full and comes back after a while.
    registry.addTemplate(std::string{kHealthPickUpTemplate}, [](scene::Object& kit) {
        kit.setLayer(CollisionLayers::Pickup);
        const auto part = [&](std::string_view name, Vec3 size, Vec3 at, Color color) {
            scene::Object& piece = kit.addChild(name);
            piece.setLocalPosition(at);
            auto& renderer = piece.add<render::MeshRenderer>();
            renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box(size)));
            renderer.setSharedMaterial(paint(color, 0.3f));
        };
        part("Case", {0.4f, 0.22f, 0.3f}, {0, 0.11f, 0}, Color::fromHex(0xE8E6E1));
        part("CrossLong", {0.22f, 0.01f, 0.07f}, {0, 0.225f, 0}, Color::fromHex(0xC8261E));
        part("CrossShort", {0.07f, 0.01f, 0.22f}, {0, 0.225f, 0}, Color::fromHex(0xC8261E));
        kit.add<physics::SphereCollider>(kHealthKitReach).setTrigger(true);
        auto& kitHeals = kit.add<combat::zr_HealthPowerup>();
        kitHeals.PickupText = "Health restored.";
        kitHeals.RespawnSeconds = kHealthKitReturnSeconds;
    });
    // Pistols and heavy guns can be dropped and picked up; a knife stays in hand and a grenade is thrown, not dropped.
    for (int number = 2; number <= 22; ++number) {
        const combat::WeaponTuning* tuning = combat::WeaponTuning::ofNumber(number);
        if (!tuning) continue;
        const std::string pickUp = pickUpTemplate(tuning->name);
        registry.addTemplate(pickUp, [tuning](scene::Object& lying) {
            lying.setLayer(CollisionLayers::Pickup);
            auto& renderer = lying.add<render::MeshRenderer>();
            renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box({0.15f, 0.1f, 0.5f})));
            renderer.setSharedMaterial(paint(Color::fromHex(0x2E3338), 0.6f));
            if (const std::optional<state::WeaponModel> model = modelOf(*tuning)) {
                const weapons::BuiltWeaponModel built =
                    weapons::buildWeaponModel(lying, *model, {.withAttachables = false, .withClips = false});
                if (built.root) {
                    renderer.setEnabled(false);
                    weapons::addPickupDresser(built, *model, tuning->name);
                }
            }
            lying.add<physics::SphereCollider>(0.9f).setTrigger(true);
            auto& pickable = lying.add<combat::WeaponPickable>();
            pickable.weaponNumInInventar = tuning->number;
            pickable.isWeaponPistol = ::match::isPistolNumber(tuning->number);
            pickable.isWeaponHeavy = ::match::isHeavyNumber(tuning->number);
        });
        registry.addTemplate(thrownTemplate(tuning->name), [pickUp, tuning](scene::Object& thrown) {
            thrown.setLayer(CollisionLayers::ThrowableWeapon);
            thrown.add<physics::BoxCollider>(Vec3{0.15f, 0.1f, 0.5f});
            if (const std::optional<state::WeaponModel> model = modelOf(*tuning)) {
                const weapons::BuiltWeaponModel built =
                    weapons::buildWeaponModel(thrown, *model, {.withAttachables = false, .withClips = false});
                if (built.root) weapons::addPickupDresser(built, *model, tuning->name);
            }
            thrown.add<physics::RigidBody>(2.0f);
            thrown.add<combat::zr_Remover_modified>().InstantiateGameObjectOnRemove = scene::world().templateAt(pickUp);
        });
    }
    registry.addTemplate(combat::zr_ExplosionDamage::kTemplatePath, [](scene::Object& blast) {
        blast.add<combat::zr_ExplosionDamage>();
        blast.add<audio::AudioSource>().setClip("explosions/grenade");
    });
    registry.addTemplate(kBulletTemplate, bulletTemplate);
}

combat::BulletPooling& bulletPool(scene::World& world) {
    // Looked up through the whole tree: while a scene is being built nothing is active yet, and searches skip it.
    for (scene::Object* root : world.roots())
        if (scene::Object* holder = findNamed(*root, kBulletPooling))
            if (auto* pool = holder->get<combat::BulletPooling>()) return *pool;
    auto& bullets = world.create(kBulletPooling).add<combat::BulletPooling>();
    bullets.BulletObjectsArr.push_back({"Bullet", world.templateAt(kBulletTemplate), kPooledBullets});
    return bullets;
}

scene::Object& buildPlayer(scene::World& world, const PlayerSetup& setup) {
    if (!world.registry().findTemplate(kBulletTemplate)) registerCombatTemplates(world.registry());
    bulletPool(world);

    scene::Object& root = world.create(kPlayerObject);
    root.setPosition(setup.position);
    root.setEulerAngles({0, setup.yawDegrees, 0});
    root.setTag(setup.team.empty() ? state::GlobalVars.teamChoosed : setup.team);
    root.setLayer(CollisionLayers::LocalPlayer);
    const first_person::PlayerRig rig = first_person::PlayerRig::build(root);
    // Behind the match's still screens (the freeze before a round, the end) the player neither walks nor crouches.
    if (auto* relay = root.getInChildren<first_person::PlayerInputRelay>(scene::Inactive::Include))
        relay->isFrozen = [] { return state::GlobalVars.isPlayerFreezed; };
    // Beside the camera, the shake table learns the weapon in hand from the one each weapon enables (see addWeapon).
    rig.weapons->add<::match::CameraShakeOnShoot>().cameraInst = core::Handle<first_person::PlayerCamera>{rig.camera};
    std::vector<combat::BulletAmmoObject> ammunition;
    for (int number = 1; number <= kWeaponSlots; ++number) {
        const bool carried = std::ranges::find(setup.carried, number) != setup.carried.end();
        const combat::WeaponTuning* tuning = carried ? combat::WeaponTuning::ofNumber(number) : nullptr;
        const first_person::WeaponViewModel& weapon = addWeapon(*rig.weapons, tuning, setup.team);
        if (tuning && weapon.magazine)
            ammunition.push_back({tuning->name, ammunitionTemplate(world.registry(), *tuning, weapon.magazine)});
    }
    scene::Object& spawn = rig.view->addChild("ProjectileSpawnPoint");
    spawn.add<combat::ProjectileSpawnPoint>().rayCastStartPosObj = rig.view;
    root.add<audio::AudioSource>();
    root.add<::match::AI_DataClass_Component>();
    root.add<::match::SetPlayerName>();
    auto& health = root.add<combat::PlayerDamageReceiver>();
    health.MinDeathDelay = health.MaxDeathDelay = 0.5f;
    // The bots' shots meet the player's body here; the player's own bullets pass through it.
    scene::Object& zone = root.addChild("HealthZone");
    zone.setLocalPosition({0, kBodyHeight / 2, 0});
    zone.add<physics::CapsuleCollider>(kBodyRadius, kBodyHeight).setTrigger(true);
    zone.setLayer(CollisionLayers::HealthZoneLocal);
    root.add<combat::HealthZonesList>().HealthZones.emplace_back(&zone);
    // Behind the match's still screens (the choice of side, the boards, the pause) the player's input waits.
    if (auto* relay = root.getInChildren<first_person::PlayerInputRelay>(scene::Inactive::Include))
        relay->isFrozen = [] { return state::GlobalVars.isPlayerFreezed; };
    health.spectatorPlayerInst = &spectator(world);
    auto& respawner = root.add<combat::zr_PlayerRespawner_modified>();
    respawner.MinRespawnTime = respawner.MaxRespawnTime = 3;
    root.addConfigured<combat::InstantiatePlayerWeapon>([&](combat::InstantiatePlayerWeapon& hands) {
        hands.defaultWeaponIndex = setup.firstWeapon;
        for (const combat::BulletAmmoObject& ammo : ammunition)
            if (ammo.nameOfWeapon_theAmmoIs == combat::weaponNameOfNumber(::match::kGrenadeNumber))
                hands.GrenadeAmmoGameObject = ammo.ammoGameObject;
        hands.ammoObjectsArr = std::move(ammunition);
    });
    root.add<PlayerActions>();
    auto& fall = root.add<zr_RagdollHandler>();
    fall.side = setup.team;
    fall.playerModelObject = playerBody(world, root, setup.team);
    ::match::GlobalFindObjects::playerGameObjectInst = &root;
    ::match::GlobalFindObjects::playerFPPlayerEventHandlerInst = rig.hub;
    LocalPlayer::setEventHandler(rig.hub);
    ::match::GlobalFindObjects::zr_FPCameraInst = rig.camera;
    addCarousel(world, root);
    return root;
}

} // namespace scenes::match::player
