#pragma once

#include "combat/weapons/WeaponTuning.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/first_person/CallbackTimer.h"
#include "platform/scene/Behaviour.h"

namespace first_person {
class PlayerCamera;
class PlayerEventHub;
class WeaponViewModel;
} // namespace first_person

// The shooter of a first-person weapon, beside its view model: while the player's `Attack` runs and the fire rate
// allows, it spends a round (`DepleteAmmo`), then fires: the sound, the bullets taken from the pool and turned by the
// spread, the muzzle flash, the shell, the view model's kick and the recoil. An empty magazine clicks and asks for an
// automatic reload. A thrown weapon (the grenade) throws instead.
//
// Spread values are degrees; times are seconds of game time. Bullets aim from the spawn point at the camera's look
// point, so they land where the crosshair is.
namespace combat {

class BulletPooling;
class GunProperties;
class ProjectileSpawnPoint;
class Recoil;
class RecoilRemotePlayer;

class WeaponFireControl : public scene::Behaviour {
public:
    const WeaponTuning* tuning = nullptr;

    std::string ProjectilePrefab = "Bullet"; // The pool's template name.
    int ProjectileCount = 1;
    float ProjectileScale = 1;
    float ProjectileFiringRate = 0.1f;
    float ProjectileTapFiringRate = 0.1f;
    float ProjectileSpawnDelay = 0;
    float ProjectileSpread = 0;
    core::Vec2 ProjectileSpreadRange;
    float ProjectileSpreadDegree = 0;
    bool ProjectileSourceIsRoot = true;
    bool HaveFireMessage = true;
    std::string FireMessage = "FireIsMade";
    std::string SoundFire;
    bool isThrown = false;
    float throwSpeed = 14;

    core::Handle<BulletPooling> BulletPoolingSinglePlayer;
    core::Handle<BulletPooling> BulletPoolingMultiPlayer;
    core::Handle<Recoil> RecoilHandler;
    core::Handle<RecoilRemotePlayer> RecoilHandlerRemotePlayers; // A weapon another player holds.

    // Raised once per first-person shot.
    static inline core::Event<> PlayerFireEvent;

    void Fire();
    void SpawnProjectiles();
    // Turns one bullet by the spread, reproducibly from the seed.
    void SetSpread(int seed, scene::Object& target);
    void OnStop_Attack();
    // The recoil's pattern for the next bullets: x and y the yaw range's bounds, z the roll.
    void setSpreadPattern(core::Vec3 pattern) {
        ProjectileSpreadRange = {pattern.x, pattern.y};
        ProjectileSpreadDegree = pattern.z;
    }

    bool hasPool() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

private:
    scene::Routine findPools();
    BulletPooling* pool() const;
    void dryFire();
    void throwGrenade();
    void endOfThrow();

    core::Handle<first_person::PlayerEventHub> hub_;
    core::Handle<first_person::WeaponViewModel> weapon_;
    core::Handle<first_person::PlayerCamera> camera_;
    core::Handle<ProjectileSpawnPoint> spawnPoint_;
    core::Random spreadRandom_{0xB0117}; // Seeded by each bullet's seed, so that a shot is reproducible from it.
    core::Random seedRandom_{0x5EED};    // Draws the shots' seeds; never reseeded, so their sequence never cycles.
    float nextFireTime_ = 0;
    float lastFireTime_ = -1000;
    bool triggerReleased_ = true;
    first_person::CallbackTimer spawnTimer_;
    first_person::CallbackTimer throwTimer_;
};

} // namespace combat
