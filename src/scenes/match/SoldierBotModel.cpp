#include "scenes/match/SoldierBotModel.h"

#include "match/spawn/GenericSpawnManager_modified.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/BotHitZone.h"
#include "platform/bots/BotWeapon.h"
#include "platform/character/Soldier.h"
#include "platform/character/Spawn.h"
#include "platform/scene/World.h"
#include "scenes/match/MatchSceneObjects.h"
#include "scenes/match/player/PlayerTemplate.h"
#include "weapons/BotGunSkin.h"
#include "weapons/SetSkinOnBotGun.h"
#include "weapons/WeaponDressers.h"
#include "weapons/WeaponShapes.h"

namespace scenes::match {
namespace {

using core::Vec3;

constexpr float kStandingTopSpeed = 4.0f; // m/s: the body's clips are normalised by these.
constexpr float kCrouchedTopSpeed = 1.44f;
constexpr float kMovingSpeed = 0.1f;       // m/s: slower than this the legs stand.
constexpr float kFullPitchDegrees = 60.0f; // The aim layer's poses look this far up and down.
constexpr float kAttackSeconds = 0.15f;    // A shot's recoil shows this long; a burst keeps it up.
constexpr float kParameterStep = 0.02f;    // Smaller changes are not worth the state machine's lookups.
constexpr float kDeathPush = 2.5f;         // m/s given to the limbs along the killing shot.
constexpr float kDroppedGunSeconds = 10;   // A dropped gun lies as long as the body it fell from.
constexpr float kFlashSeconds = 0.05f;     // A muzzle flash shows for about three frames.
constexpr float kFlashScale = 2;           // Times the player's own flash.

// A head hurts most, the limbs least; the chest and the stomach take the gun's own damage.
float damageFactor(character::HitZone::Kind kind) {
    switch (kind) {
    case character::HitZone::Kind::Head: return 2.0f;
    case character::HitZone::Kind::Chest:
    case character::HitZone::Kind::Stomach: return 1.0f;
    case character::HitZone::Kind::Arm:
    case character::HitZone::Kind::Leg: return 0.75f;
    }
    return 1.0f;
}

// Where the hands take the stand-in guns, in the gun's own space: the grip behind the middle, the handguard ahead.
constexpr Vec3 kGrip{0, -0.06f, -0.08f};
constexpr Vec3 kSupport{0, -0.02f, 0.16f};
constexpr Vec3 kMagazine{0, -0.1f, 0.04f};

} // namespace

void SoldierBotModel::build(scene::Object& root, std::string_view side, int hitZoneLayer, int ragdollLayer) {
    auto spawned = character::spawn(root.world(), side, &root, {.ragdollLayer = ragdollLayer});
    if (!spawned) return;
    spawned->body.addConfigured<SoldierBotModel>([&](SoldierBotModel& model) {
        model.animator = &spawned->animator;
        model.soldier = &spawned->soldier;
    });

    // The health and its zones belong to the bot's root, where the match looks for them.
    scene::Object* manager = spawned->root.findChild(kHealthManager);
    if (!manager) return;
    manager->setParent(&root, scene::Keep::LocalPose);
    auto& health = manager->add<bots::BotHealth>();
    const character::Skeleton& skeleton = *spawned->soldier.skeleton;
    for (const character::HitZone& zone : skeleton.zones()) {
        scene::Object* made = manager->findChild(zone.name);
        if (!made) continue;
        made->addConfigured<bots::BotHitZone>([&](bots::BotHitZone& hitZone) {
            hitZone.healthManager = &health;
            hitZone.hitAreaMultiplierDamage = damageFactor(zone.kind);
        });
    }
    manager->setLayerWithChildren(hitZoneLayer);
}

void SoldierBotModel::arm(scene::Object& root) {
    auto* model = root.getInChildren<SoldierBotModel>(scene::Inactive::Include);
    auto* weapon = root.getInChildren<bots::BotWeapon>(scene::Inactive::Include);
    character::Soldier* body = model ? model->soldier.get() : nullptr;
    if (!body || !weapon) return;
    scene::Object& hands = root.world().create("GunInHands", &root);
    for (const auto& shown : weapon->weaponModelsArr) {
        if (scene::Object* gun = shown.get()) {
            gun->setParent(&hands, scene::Keep::LocalPose);
            gun->setLocalPosition({});
            gun->setLocalRotation({});
        }
    }
    hands.setLayerWithChildren(weapon->object().layer());
    body->hold(hands, kGrip, kSupport, kMagazine);
    if (auto* manager = root.world().find<::match::GenericSpawnManager_modified>()) {
        manager->botSpawned.subscribe(model, [model](scene::Object& bot) {
            if (&bot == &model->object().root()) dressGun(bot);
        });
    }
}

void SoldierBotModel::dressGun(scene::Object& root) {
    auto* model = root.getInChildren<SoldierBotModel>(scene::Inactive::Include);
    auto* weapon = root.getInChildren<bots::BotWeapon>(scene::Inactive::Include);
    character::Soldier* body = model ? model->soldier.get() : nullptr;
    if (!body || !weapon || weapon->weaponToSpawnNum < 0) return;
    const auto index = static_cast<std::size_t>(weapon->weaponToSpawnNum);
    scene::Object* slot = index < weapon->weaponModelsArr.size() ? weapon->weaponModelsArr[index].get() : nullptr;
    scene::Object* hands = slot ? slot->parent() : nullptr;
    const auto kind = static_cast<weapons::WeaponModel>(weapon->modelOfWeapon);
    // A gun that was given no weapon of the table keeps its plain model.
    const std::string file = kind == weapons::WeaponModel::Melee ? std::string{} : weapons::WeaponShapes::fileOf(kind);
    const weapons::WeaponShape* shape = file.empty() ? nullptr : weapons::WeaponShapes::get(file);
    if (!hands || !shape) return;

    auto& skin = weapon->object().getOrAdd<weapons::BotGunSkin>();
    skin.weaponModelsArr.resize(weapon->weaponModelsArr.size());
    // The gun falls as the same thrown weapon the player's own throw makes, which becomes a pick-up a moment later.
    skin.weaponsToSpawn.resize(weapon->weaponModelsArr.size());
    if (std::string thrown = player::thrownTemplate(weapon->weaponToSpawnName);
        root.world().registry().findTemplate(thrown))
        skin.weaponsToSpawn[index] = std::move(thrown);
    weapon->dropHandler = &SoldierBotModel::dropGun;
    if (!skin.weaponModelsArr[index]) {
        // Only the weapons a bot is given are built, once each: a bot carries one gun at a time.
        const weapons::BuiltWeaponModel made = weapons::buildWeaponModel(*slot, kind, {.withClips = false});
        if (!made.root) return;
        weapons::addBotGunDresser(made, kind);
        // Seen from across the map, not from behind the gun, so larger than the player's own.
        player::addMuzzleFlash(*made.root, kFlashScale);
        made.root->setLayerWithChildren(slot->layer());
        if (scene::Object* plain = slot->findChild("Shape")) plain->setActive(false);
        skin.weaponModelsArr[index] = made.root;
    }
    const auto mount = [&](std::string_view name, Vec3 plain) {
        const model::Mount* found = shape->model.mount(name);
        return found ? shape->model.mountPosition(*found) : plain;
    };
    body->hold(*hands, mount("rightHand", kGrip), mount("leftHand", kSupport), mount("magazine", kMagazine));

    skin.weaponToSpawnNum = weapon->weaponToSpawnNum;
    skin.weaponToSpawnName = weapon->weaponToSpawnName;
    skin.modelOfWeapon = kind;
    skin.setSkinOnBotGun();
    weapon->skinChoosedName = skin.skinChoosedName;
    weapon->weaponURL = skin.weaponURL;
}

void SoldierBotModel::dropGun(bots::BotWeapon& weapon) {
    auto* skin = weapon.object().get<weapons::BotGunSkin>();
    if (!skin) return;
    scene::Object& root = weapon.object().root();
    auto* model = root.getInChildren<SoldierBotModel>(scene::Inactive::Include);
    character::Soldier* body = model ? model->soldier.get() : nullptr;
    // The hands let go of the model they held: the dropped copy takes its place, where the hands held it.
    if (scene::Object* held = body ? body->weapon() : nullptr) {
        weapon.object().setPosition(held->position());
        held->setActive(false);
        body->dropWeapon();
        held->destroy();
    }
    skin->Drop();
}

void SoldierBotModel::show(const bots::BotPose& pose) {
    animation::Animator* clips = animator.get();
    const character::Soldier* body = soldier.get();
    if (!clips || !body || body->isDead()) return;
    const float top = pose.crouch ? kCrouchedTopSpeed : kStandingTopSpeed;
    const float across = std::clamp(pose.strafe, -1.0f, 1.0f);
    const float along = std::sqrt(1 - across * across);
    const auto set = [&](std::string_view name, float value) {
        if (std::abs(clips->getFloat(name) - value) >= kParameterStep) clips->setFloat(name, value);
    };
    set("Forward", pose.speed * along / top);
    set("Strafe", pose.speed * across / top);
    set("Pitch", std::clamp(pose.aimPitch / kFullPitchDegrees, -1.0f, 1.0f));
    clips->setBool("IsMoving", pose.speed > kMovingSpeed);
    clips->setBool("IsCrouching", pose.crouch);
}

void SoldierBotModel::fire() {
    attackingUntil_ = time().now() + kAttackSeconds;
    // The flash at the muzzle of the gun in hand shows where the shot comes from.
    const character::Soldier* body = soldier.get();
    if (scene::Object* held = body ? body->weapon() : nullptr) {
        // The flash rests hidden at the muzzle of the shown model.
        flash_ = nullptr;
        held->walk(scene::Inactive::Skip, [&](scene::Object& part) {
            for (scene::Object* child : part.children())
                if (child->name() == player::kMuzzleFlash) flash_ = child;
            return !flash_;
        });
        if (scene::Object* shown = flash_.get()) shown->setActive(true);
        flashUntil_ = time().now() + kFlashSeconds;
    }
    if (attacking_) return;
    attacking_ = true;
    if (animation::Animator* clips = animator.get()) clips->setBool("IsAttacking", true);
}

void SoldierBotModel::reload() {
    if (animation::Animator* clips = animator.get()) clips->setTrigger("StartReload");
}

void SoldierBotModel::onUpdate() {
    if (scene::Object* shown = flash_.get(); shown && shown->isActiveSelf() && time().now() >= flashUntil_)
        shown->setActive(false);
    if (!attacking_ || time().now() < attackingUntil_) return;
    attacking_ = false;
    if (animation::Animator* clips = animator.get()) clips->setBool("IsAttacking", false);
}

void SoldierBotModel::becomeRagdoll(Vec3 push) {
    character::Soldier* body = soldier.get();
    if (!body || body->isDead()) return;
    // A shot from ahead throws the body back, one from behind forward; from the side it folds at the knees.
    std::string_view fall = "DeathKnees";
    if (glm::length(push) > 0) {
        const Vec3 along = glm::normalize(push);
        const float ahead = glm::dot(along, object().forward());
        if (ahead > 0.5f)
            fall = "DeathForward";
        else if (ahead < -0.5f)
            fall = "DeathBackward";
    }
    // The gun falls out of the hands into the world, where nothing else clears it.
    if (scene::Object* gun = body->weapon()) gun->destroyAfter(kDroppedGunSeconds);
    body->die(fall, glm::length(push) > 0 ? glm::normalize(push) * kDeathPush : Vec3{});
}

} // namespace scenes::match
