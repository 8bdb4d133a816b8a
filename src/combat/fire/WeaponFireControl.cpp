/*
 * Turns a held trigger into shots: `onUpdate` decides whether one may start, `Fire` gives its
 * effects and sets the next fire time, `SpawnProjectiles` takes the bullets from the pool and
 * `SetSpread` turns them. Shots, dry clicks, throws and the trigger's release all write
 * `nextFireTime_`, which `onUpdate` waits for. The spread comes from outside: the recoil writes
 * its pattern through `setSpreadPattern`, and a remote weapon's spread controller writes
 * `ProjectileSpread`. Bullets need a pool that is both found and initialized; throws need none.
 */
#include "combat/fire/WeaponFireControl.h"

#include "combat/damage/zr_ExplosionDamage.h"
#include "combat/fire/BulletPooling.h"
#include "combat/fire/ProjectileSpawnPoint.h"
#include "combat/fire/Recoil.h"
#include "combat/fire/RecoilRemotePlayer.h"
#include "combat/fire/zr_Bullet.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "platform/audio/AudioSource.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/ThrownGrenade.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

// The view model's kick of one shot, metres and degrees of velocity; it is given twice, once by each shooting layer.
constexpr core::Vec3 kKickPosition{0, 0.002f, -0.025f};
constexpr core::Vec3 kKickRotation{-3, 0, 0};
// A grenade leaves the hand a little upward, and the hand takes the next one a second later.
constexpr float kThrowLift = 3;
constexpr float kReWieldSeconds = 1;

} // namespace

void WeaponFireControl::onCreate() {
    weapon_ = object().get<first_person::WeaponViewModel>();
    RecoilHandler = object().get<Recoil>();
    RecoilHandlerRemotePlayers = object().get<RecoilRemotePlayer>();
    if (tuning) {
        ProjectileCount = tuning->pellets;
        ProjectileFiringRate = tuning->secondsPerShot;
        ProjectileTapFiringRate = tuning->secondsBetweenTaps;
        ProjectileSpread = tuning->spread.resting;
        SoundFire = tuning->sound;
        isThrown = tuning->kind == "Grenade";
    }
    // Needs the tuned rate, so it follows the copy above. The delay stays at least 0.1 s shorter
    // than the rate, which brings a shot's bullets out before the next shot: a rate of 0.5 allows
    // 0.4 at most, a rate of 0.1 allows none.
    ProjectileSpawnDelay = std::min(ProjectileSpawnDelay, std::max(ProjectileFiringRate - 0.1f, 0.0f));
    nextFireTime_ = 0;
}

void WeaponFireControl::onEnable() {
    hub_ = first_person::PlayerEventHub::of(object());
    camera_ = object().root().getInChildren<first_person::PlayerCamera>();
    spawnPoint_ = object().root().getInChildren<ProjectileSpawnPoint>();
    if (hub_) hub_->Attack.stopped.subscribe(this, &WeaponFireControl::OnStop_Attack);
    // A weapon enabled while the trigger is already held counts as not released, so one that is
    // not automatic waits for a fresh pull.
    triggerReleased_ = !hub_ || !hub_->Attack.isActive();
}

void WeaponFireControl::onDisable() {
    if (hub_) hub_->Attack.stopped.unsubscribe(this);
    spawnTimer_.cancel();
}

void WeaponFireControl::onStart() { startRoutine(findPools()); }

scene::Routine WeaponFireControl::findPools() {
    // A shooter may stand before the match has made its pool; it keeps looking, and fires nothing meanwhile.
    co_await scene::until([] { return !scene::world().findAll<BulletPooling>().empty(); });
    for (BulletPooling* found : scene::world().findAll<BulletPooling>()) {
        if (found->isSinglePlayerPooling)
            BulletPoolingSinglePlayer = found;
        else
            BulletPoolingMultiPlayer = found;
    }
}

BulletPooling* WeaponFireControl::pool() const {
    return state::GlobalVars.isSinglePlayer ? BulletPoolingSinglePlayer.get() : BulletPoolingMultiPlayer.get();
}

bool WeaponFireControl::hasPool() const {
    const BulletPooling* found = pool();
    return found && found->isInitialized;
}

void WeaponFireControl::onUpdate() {
    if (!hub_ || !weapon_ || !weapon_->isWielded()) return;
    if (!hub_->Attack.isActive()) {
        triggerReleased_ = true;
        return;
    }
    if (tuning && !tuning->automatic && !triggerReleased_) return;
    if (time().now() < nextFireTime_) return;
    if (!isThrown && !hasPool()) return;
    triggerReleased_ = false;
    const bool usesRounds = weapon_->magazine != nullptr;
    // `DepleteAmmo` spends the round, so it comes after every check that can refuse the shot; a
    // pool that is not ready costs no ammunition. The release flag is cleared before it, so a
    // weapon that is not automatic also clicks just once per pull when empty.
    if (usesRounds && !hub_->DepleteAmmo.tryIt()) return dryFire();
    if (isThrown) return throwGrenade();
    Fire();
}

void WeaponFireControl::dryFire() {
    // The floor of 0.25 s keeps a held automatic weapon with a rate of 0.1 to four clicks a second
    // instead of ten.
    nextFireTime_ = time().now() + std::max(ProjectileFiringRate, 0.25f);
    if (auto* audio = object().get<audio::AudioSource>()) audio->playOneShot("weapons/dry");
    if (weapon_) weapon_->Kick({0, 0, -0.004f}, {-0.5f, 0, 0});
    hub_->AutoReload.tryIt();
}

void WeaponFireControl::Fire() {
    // The first-person layer.
    lastFireTime_ = time().now();
    PlayerFireEvent.raise();
    if (weapon_) weapon_->Kick(kKickPosition, kKickRotation);
    // The weapon layer, and the base one within it.
    if (weapon_) weapon_->Kick(kKickPosition, kKickRotation);
    BulletPooling* bullets = pool();
    // `onUpdate` has checked the pool already, but `Fire` can be called directly: without a ready
    // pool it raises the event and kicks the view, yet makes no bullets and leaves the fire time
    // alone.
    if (!bullets || !bullets->isInitialized) return;
    nextFireTime_ = time().now() + ProjectileFiringRate;
    if (auto* audio = object().get<audio::AudioSource>(); audio && !SoundFire.empty()) {
        audio->pitch = time().scale();
        audio->playOneShot(SoundFire);
    }
    if (ProjectileSpawnDelay > 0)
        spawnTimer_.start(*this, ProjectileSpawnDelay, [this] { SpawnProjectiles(); });
    else
        SpawnProjectiles();
    if (weapon_ && tuning && tuning->kind != "Knife") {
        weapon_->EjectShell();
        weapon_->ShowMuzzleFlash();
    }
    if (HaveFireMessage) object().root().send(FireMessage);
    if (RecoilHandler) RecoilHandler->updateRecoil(1);
    // Comes after the spawn, so with no spawn delay the pattern written here turns the next shot's
    // bullets, and the first shot of a burst flies with the zero pattern left by
    // `stopAttackCalled`. With a delay, the bullets already get this shot's own pattern.
    if (RecoilHandlerRemotePlayers) RecoilHandlerRemotePlayers->updateRecoil(1);
}

void WeaponFireControl::SpawnProjectiles() {
    if (!hasObject()) return;
    if (HaveFireMessage) object().send(FireMessage);
    if (ProjectilePrefab.empty() || !hub_) return;
    const core::Vec3 from = spawnPoint_ ? spawnPoint_->object().position()
                            : camera_   ? camera_->object().position()
                                        : object().position();
    const core::Vec3 at = camera_ ? camera_->lookPoint() : from + object().forward();
    const core::Vec3 along = at - from;
    // Two points that nearly coincide give no direction to look along, so the bullet keeps the
    // identity rotation.
    const core::Quat rotation = glm::length(along) < 1e-5f ? core::Quat{} : core::lookRotation(along);
    const int seed = seedRandom_.range(0, 100);
    scene::Object* owner = ProjectileSourceIsRoot ? &object().root() : &object();
    for (int i = 0; i < ProjectileCount; ++i) {
        BulletPooling* bullets = pool();
        scene::Object* bullet =
            bullets && bullets->isInitialized ? bullets->CreateBullet(ProjectilePrefab, from, rotation) : nullptr;
        if (!bullet) break;
        // A bullet casts only at the end of the frame, so the source, tuning and spread set after
        // `CreateBullet` still reach its hit test. Bullets are reused, which is why these values
        // are written anew for each one.
        if (auto* shot = bullet->get<zr_Bullet>()) {
            shot->SetSource(owner);
            if (tuning) {
                shot->Damage = tuning->damage;
                shot->Range = tuning->range;
                shot->isKnifeAttack = tuning->kind == "Knife";
                shot->sphereCastRadius = tuning->sphereRadius > 0 ? tuning->sphereRadius : 0.1f;
                shot->useSphereSpread = tuning->sphereSpread;
            }
        }
        bullet->setLocalScale(core::Vec3{ProjectileScale});
        // Each pellet's seed is a multiple of the shot's: a seed of 7 gives 7, 14 and 21.
        SetSpread(seed * (i + 1), *bullet);
    }
}

// Rolls the bullet first, then yaws it, so the roll picks the direction in which the yaw opens.
// Sphere spread draws any roll and a yaw within `ProjectileSpread` on either side; otherwise the
// recoil pattern fixes the roll and widens the yaw: a range of -1 to 2 with a spread of 0.5 draws
// from -1.5 to 2.5. A target without `zr_Bullet` is not turned.
void WeaponFireControl::SetSpread(int seed, scene::Object& target) {
    spreadRandom_ = core::Random{static_cast<std::uint64_t>(seed)};
    const auto* shot = target.get<zr_Bullet>();
    if (!shot) return;
    if (shot->useSphereSpread) {
        target.rotate({0, 0, static_cast<float>(spreadRandom_.range(0, 360))});
        target.rotate({0, spreadRandom_.range(-ProjectileSpread, ProjectileSpread), 0});
        return;
    }
    target.rotate({0, 0, ProjectileSpreadDegree});
    target.rotate(
        {0, spreadRandom_.range(ProjectileSpreadRange.x - ProjectileSpread, ProjectileSpreadRange.y + ProjectileSpread),
         0});
}

void WeaponFireControl::OnStop_Attack() {
    if (RecoilHandlerRemotePlayers) RecoilHandlerRemotePlayers->stopAttackCalled();
    if (ProjectileFiringRate <= 0) {
        nextFireTime_ = time().now();
        return;
    }
    // Releasing can lengthen the wait but never shorten it. After a shot at 10.0 with a rate of
    // 0.1 and a tap rate of 0.3, the next may come at 10.3; with a rate of 0.5 it stays at 10.5.
    // Only `Fire` sets `lastFireTime_`, so dry clicks and throws add no tap wait.
    nextFireTime_ = std::max(nextFireTime_, lastFireTime_ + ProjectileTapFiringRate);
}

void WeaponFireControl::throwGrenade() {
    nextFireTime_ = time().now() + ProjectileFiringRate;
    if (!camera_) return;
    const scene::Object& eye = camera_->object();
    auto& grenade = first_person::ThrownGrenade::launch(
        world(), eye.position() + eye.forward() * 0.5f,
        eye.forward() * throwSpeed + core::Vec3{0, kThrowLift, 0} + hub_->Velocity.get(), &object().root());
    grenade.explosion = world().templateAt(zr_ExplosionDamage::kTemplatePath);
    core::Handle<scene::Object> thrower = &object().root();
    core::Handle<scene::Object> thrown = &grenade.object();
    // The handler captures the two handles and not `this`, so crediting the blast to its thrower
    // does not depend on the weapon still being there.
    grenade.exploded.subscribe(&grenade, [thrower, thrown](scene::Object& blast) {
        if (auto* damage = blast.get<zr_ExplosionDamage>()) {
            damage->Source = thrown;
            damage->OriginalSource = thrower;
        }
    });
    if (weapon_) weapon_->setState("ReWield", true), weapon_->refresh();
    throwTimer_.start(*this, kReWieldSeconds, [this] { endOfThrow(); });
    if (auto* audio = object().get<audio::AudioSource>()) audio->playOneShot("weapons/knife");
}

void WeaponFireControl::endOfThrow() {
    if (weapon_) {
        weapon_->setState("ReWield", false);
        weapon_->refresh();
    }
    // Both counts must be used up before the empty weapon is reported; a grenade left in either
    // one prevents it.
    if (hub_ && hub_->CurrentWeaponAmmoCount.get() <= 0 && hub_->CurrentWeaponClipCount.get() <= 0)
        if (auto* weapons = object().root().get<InstantiatePlayerWeapon>())
            weapons->WeaponThrowedAndEmpty(match::WeaponsType::Grenade);
}

} // namespace combat
