#include "combat/fire/zr_Bullet.h"

#include "combat/damage/DamageReceiver.h"
#include "combat/fire/BulletTrailerSpawnPoint.h"
#include "match/GlobalFindObjects.h"
#include "platform/audio/AudioSource.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/BotHitZone.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Decal.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using first_person::CollisionLayers;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The body parts whose colliders never keep a hole.
constexpr std::array<std::string_view, 5> kBodyWords{"Head", "Arm", "Leg", "Spine", "Hips"};
// How long an online shot's trail stays at the gun before it runs to the hit.
constexpr float kTrailStartSeconds = 0.05f;

// The trail starts at the gun; a moment later it leaves the gun and lands on the hit, drawing the shot's line.
scene::Routine runTrail(core::Handle<scene::Object> trail, core::Vec3 to) {
    if (trail) trail->setActive(true);
    co_await scene::seconds(kTrailStartSeconds);
    if (!trail) co_return;
    trail->setActive(true);
    trail->setParent(nullptr);
    trail->setPosition(to);
}

void restart(scene::Object& effect) {
    effect.setActive(false);
    effect.setActive(true);
    if (auto* particles = effect.get<render::ParticleSystem>()) particles->play();
}

} // namespace

void zr_Bullet::answer(scene::Message& message) {
    message.on<core::Handle<scene::Object>>("SetSource", [this](const auto& source) { SetSource(source.get()); });
}

void zr_Bullet::onEnable() {
    if (auto* trail = object().get<render::TrailRenderer>()) trail->setEnabled(true);
    showHole(false);
    hit_.reset();
    startRoutine(testAtEndOfFrame());
}

scene::Routine zr_Bullet::testAtEndOfFrame() {
    co_await scene::endOfFrame();
    if (!TryHit()) startRoutine(switchOffNextFrame());
}

scene::Routine zr_Bullet::switchOffNextFrame() {
    co_await scene::nextFrame();
    switchOff();
}

void zr_Bullet::switchOff() {
    object().setActive(false);
    for (scene::Object* child : object().children())
        child->setActive(false);
}

void zr_Bullet::showHole(bool shown) {
    holeShown_ = shown;
    if (hole) hole->object().setActive(shown);
}

bool zr_Bullet::isLocalPlayers() const { return owner_ && owner_->root().layer() == CollisionLayers::LocalPlayer; }

bool zr_Bullet::hitsBody() const {
    if (!hitObject_) return false;
    // A soldier's hit zones are bodies whatever they are called: a bot's chest zone is named "Body".
    if (hitObject_->layer() == CollisionLayers::HitZone) return true;
    return std::ranges::any_of(kBodyWords, [&](std::string_view word) { return contains(hitObject_->name(), word); });
}

bool zr_Bullet::TryHit() {
    auto& physics = world().system<physics::PhysicsWorld>();
    const bool local = isLocalPlayers();
    if (auto* trail = object().get<render::TrailRenderer>(); trail && local) trail->setEnabled(false);
    // Bots' hit zones are triggers, so that they never push; bullets meet them all the same. The layers keep out the
    // triggers that are no body (pick-ups, zones, the player's own health zone).
    const physics::CastFilter filter{.layers = local ? CollisionLayers::BulletBlockers_mod
                                                     : CollisionLayers::IgnoreWalkThru_mod,
                                     .triggers = physics::Triggers::Hit};
    const core::Vec3 from = object().position();
    direction_ = object().forward();
    bool sphere = false;
    if (ScanType == HitScanType::Spherecast) {
        const auto* hub = match::GlobalFindObjects::playerFPPlayerEventHandlerInst.get();
        const core::Vec2 move = hub ? hub->InputMoveVector.get() : core::Vec2{};
        sphere = isKnifeAttack || glm::dot(move, move) >= 1e-10f;
    }
    if (isKnifeAttack) sphere = true;
    if (sphere)
        hit_ = physics.sphereCast(from, sphereCastRadius, direction_, Range, filter);
    else if (ScanType == HitScanType::Linecast)
        hit_ = physics.linecast(from, from + direction_ * Range, filter);
    else
        hit_ = physics.raycast(from, direction_, Range, filter);
    if (!hit_) return false;
    hitObject_ = &hit_->object();
    showHole(!hitsBody());
    DoHit();
    if (local && !state::GlobalVars.isSinglePlayer) trailFromTheGun();
    return true;
}

void zr_Bullet::trailFromTheGun() {
    auto* from = owner_ ? owner_->getInChildren<BulletTrailerSpawnPoint>() : nullptr;
    if (!from || !BulletTrailRendererPrefab || !hit_) return;
    scene::Object* trail = world().instantiate(BulletTrailRendererPrefab, &from->object());
    if (!trail) return;
    trail->setLocalPosition({});
    trail->setLocalRotation({});
    trail->setLocalScale(core::Vec3{1});
    trail->setActive(false);
    if (auto* ribbon = trail->get<render::TrailRenderer>()) ribbon->clear();
    bulletTrailerObjInst = trail;
    // The gun's point runs the trail, since the bullet may switch itself off at once.
    from->startRoutine(runTrail(trail, hit_->point));
}

void zr_Bullet::DoHit() {
    TrySpawnFX();
    TryPlaySound();
    TryAddForce();
    TryDamage();
    TryDestroy();
}

void zr_Bullet::TrySpawnFX() {
    object().setPosition(hit_->point);
    object().setRotation(core::lookRotation(-hit_->normal));
    if (!spawnBulletEffectsObjects) return;
    const bool body = hitsBody() || (hitObject_ && hitObject_->layer() == CollisionLayers::Enemy);
    if (body && bloodEffect) {
        if (state::GlobalVars.isBloodActivated) restart(*bloodEffect);
        return;
    }
    for (const auto& effect : bulletEffectsObjects)
        if (effect) restart(*effect);
}

void zr_Bullet::TryPlaySound() {
    auto* audio = object().get<audio::AudioSource>();
    if (!audio) return;
    audio->pitch = time().scale();
    audio->playOneShot(hitsBody() ? fleshSound : impactSound);
}

void zr_Bullet::TryAddForce() {
    physics::RigidBody* body = hit_->body();
    if (!body || body->isKinematic()) return;
    body->addForceAtPosition(direction_ * Force / std::max(time().scale(), 0.01f), hit_->point,
                             physics::ForceMode::Impulse);
}

void zr_Bullet::noHoleRule() {
    if (!hitObject_) return;
    if (std::ranges::find(NoDecalOnTheseLayers, hitObject_->layer()) == NoDecalOnTheseLayers.end()) return;
    showHole(false);
    TryDestroy();
}

void zr_Bullet::TryDamage() {
    if (!hitObject_) return;
    if (DamageMode == Mode::VeltroMessage || DamageMode == Mode::Both) {
        if (owner_) {
            const zr_DamageInfo record{Damage, owner_.get(), zr_DamageInfo::DamageType::Bullet, "Body", 100};
            hitObject_->sendUpwards({DamageMethodName, record});
            noHoleRule();
        } else {
            core::logInfo("A bullet without a shooter hit {}", hitObject_->name());
            hitObject_->sendUpwards({DamageMethodName, Damage});
        }
    }
    if (DamageMode == Mode::DamageHandler || DamageMode == Mode::Both) {
        DamageReceiver* receiver = DamageReceiver::GetDamageHandlerOfCollider(*hit_->collider);
        m_TargetDHandler = receiver;
        if (receiver) {
            noHoleRule();
            receiver->Damage(zr_DamageInfo{Damage, owner_.get(), zr_DamageInfo::DamageType::Bullet, "Body", 100});
        }
    }
    // The hit marker is the shooter's: only the local player's bullets raise it.
    const bool byThePlayer = owner_ && first_person::PlayerEventHub::of(owner_->root());
    if (byThePlayer && hitObject_ && (hitObject_->layer() == CollisionLayers::Enemy || hitsBody())) {
        // A target of the game's keeps its health above the collider; a bot's hit zone hands on to the bot's own.
        const DamageReceiver* struck = hitObject_->getInParents<DamageReceiver>();
        const auto* zone = hitObject_->get<bots::BotHitZone>();
        const bots::BotHealth* bot = zone ? zone->healthManager.get() : nullptr;
        bodyHit.raise(*hitObject_, (struck && struck->isDead()) || (bot && bot->isDead()));
    }
}

void zr_Bullet::TryDestroy() {
    if (!isActiveAndEnabled() || holeShown_) return; // A hole stays until the pool hands the bullet out again.
    // The impact's sound and dust play out before the bullet goes back to the pool.
    if (auto* audio = object().get<audio::AudioSource>(); audio && audio->isPlaying()) {
        callAfter("TryDestroy", 1, &zr_Bullet::TryDestroy);
        return;
    }
    switchOff();
}

} // namespace combat
