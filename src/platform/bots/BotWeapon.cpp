/*
 * Fires a bot's gun as a ray and keeps its magazine and its pauses. `Fire` closes the gun through
 * `allowedToShoot`, and `onUpdate` opens it again once the clock passes `readyAt_`; a reload
 * likewise starts in `startReload` and ends in `onUpdate`. Both therefore need the component to be
 * updated, and the gun fires at most once between two updates.
 */
#include "platform/bots/BotWeapon.h"

#include "platform/audio/AudioSource.h"
#include "platform/bots/Noises.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace bots {
namespace {

// The shooter's own body parts and a spared target are looked for this many levels up from what was hit.
constexpr int kPartsUp = 10;

// The hit object itself is the first of the ten tried, so nine parents follow. A null owner
// matches nothing.
bool belongsTo(const scene::Object& hit, const scene::Object* owner) {
    const scene::Object* at = &hit;
    for (int level = 0; at && level < kPartsUp; ++level, at = at->parent()) {
        if (at == owner) return true;
    }
    return false;
}

bool carriesTag(const scene::Object& hit, const std::string& tag) {
    const scene::Object* at = &hit;
    for (int level = 0; at && level < kPartsUp; ++level, at = at->parent()) {
        if (at->tag() == tag) return true;
    }
    return false;
}

} // namespace

// Fills in only what was not set before: the root of the hierarchy as the shooter and the gun
// itself as the muzzle.
void BotWeapon::onCreate() {
    if (!holdingAI) holdingAI = &object().root();
    if (!bulletCreationPosition) bulletCreationPosition = &object();
}

core::Vec3 BotWeapon::muzzle() const {
    return bulletCreationPosition ? bulletCreationPosition->position() : object().position();
}

core::Vec3 BotWeapon::aimDirection() const {
    return bulletCreationPosition ? bulletCreationPosition->forward() : object().forward();
}

bool BotWeapon::Fire() {
    if (!canShootNow() || !beingHeld) return false;
    // From here on the round is spent and the pause runs, whatever the ray meets: a false returned
    // at the end still cost a shot.
    allowedToShoot = false;
    ammoInMagazine -= 1;
    readyAt_ = time().now() + timeBetweenShots;

    BotShot shot{.from = muzzle(), .direction = glm::normalize(aimDirection())};
    if (debug) core::logInfo("{} fires", object().root().name());
    if (auto* sound = object().get<audio::AudioSource>(); sound && !bulletShotSounds.empty())
        sound->playOneShot(bulletShotSounds.front());
    const scene::Object* shooter = holdingAI.get();
    Noises::make({.position = shot.from,
                  .kind = NoiseKind::Shot,
                  .maker = holdingAI,
                  .makerTag = shooter ? shooter->tag() : std::string{},
                  .madeAt = time().preciseNow()});

    shot.hit = world().system<physics::PhysicsWorld>().raycast(
        shot.from, shot.direction, physics::kUnlimited, {.layers = shotLayers, .triggers = physics::Triggers::Hit});
    bool counts = true;
    if (shot.hit) {
        scene::Object& target = shot.hit->object();
        if (belongsTo(target, shooter) || (allowTeamKilling && shooter && carriesTag(target, shooter->tag()))) {
            counts = false;
        } else {
            // Set even when `handsOnDamage` is off, so that a listener of `fired` can tell a hit
            // that counts from a spared one.
            shot.dealtDamage = true;
            if (handsOnDamage) {
                if (damageModel == DamageModel::RegionBased) {
                    // This message carries no record, so the receiver gets no amount or shooter
                    // from it.
                    target.sendUpwards(scene::Message{damageMethodName});
                } else {
                    const DamageRecord record{.amount = damage, .source = &object(), .originalSource = holdingAI};
                    target.sendUpwards({damageMethodName, record});
                }
            }
        }
    }
    fired.raise(shot);
    return counts;
}

bool BotWeapon::startReload() {
    if (reloading_ || amountOfMagazines <= 0 || ammoInMagazine >= ammoPerMagazine) return false;
    reloading_ = true;
    reloadedAt_ = time().now() + reloadTime;
    return true;
}

// Never takes magazines away: restocking to 3 lifts 1 to 3 and leaves 5 at 5.
void BotWeapon::restock(int magazines) { amountOfMagazines = std::max(amountOfMagazines, magazines); }

// An index outside the list hides every model and is still stored.
void BotWeapon::showModel(int index) {
    for (std::size_t model = 0; model < weaponModelsArr.size(); ++model) {
        if (scene::Object* shown = weaponModelsArr[model].get()) shown->setActive(static_cast<int>(model) == index);
    }
    weaponToSpawnNum = index;
}

void BotWeapon::Drop() {
    beingHeld = false;
    if (dropHandler) dropHandler(*this);
}

void BotWeapon::onUpdate() {
    const float now = time().now();
    if (!allowedToShoot && now >= readyAt_) allowedToShoot = true;
    if (reloading_ && now >= reloadedAt_) {
        reloading_ = false;
        // The rounds left in the old magazine are lost: with 12 of 30 left and 5 spares, the gun
        // ends at 30 and 4. The spare is taken only now, not when the reload starts.
        ammoInMagazine = ammoPerMagazine;
        amountOfMagazines -= 1;
    }
}

} // namespace bots
