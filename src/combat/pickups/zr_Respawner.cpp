/*
 * Takes an object that is down through a delayed search for a free place and then switches it back
 * on. Die starts the timer, the timer runs one of the two searches, and a search that finds its
 * place taken starts the timer again. The result travels in Placement: comeBack sends "Reset", the
 * Reset method moves the object there, and only then does Placement return to the starting pose. A
 * static list of respawners, filled on enabling, lets ResetAll reach objects that are switched
 * off.
 */
#include "combat/pickups/zr_Respawner.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "match/MatchObjectNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/first_person/GameplayFlags.h"
#include "platform/first_person/GlobalEventBus.h"
#include "platform/first_person/SpawnMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

// How many spots around an obstructed place the solver tries.
constexpr int kAdjustTries = 1000;

} // namespace

void zr_Respawner::onCreate() {
    // The pose at creation is the home place for later respawns, so it is taken before anything
    // can move the object.
    initial_ = {object().position(), object().rotation()};
    Placement = initial_;
    if (m_SpawnMode == SpawnMode::SamePosition) SpawnPointTag.clear();
    if (SpawnOnAwake) {
        // Set before the search, because PickSpawnPoint can reach SpawnFX within the same call;
        // the first appearance then makes no sound or effect.
        skipNextFX_ = true;
        object().setActive(false);
        PickSpawnPoint();
    }
}

void zr_Respawner::onEnable() {
    std::erase_if(registered_, [](const auto& respawner) { return !respawner; });
    const auto known = [this](const auto& respawner) { return respawner.get() == this; };
    // A respawn enables the object again and so runs this again; without the check ResetAll would
    // handle the same respawner twice.
    if (std::ranges::none_of(registered_, known)) registered_.emplace_back(this);
}

void zr_Respawner::ResetAll(bool reInitTimers) {
    std::erase_if(registered_, [](const auto& respawner) { return !respawner; });
    // The loop walks a copy, because bringing an object back can run onEnable, which edits
    // registered_ in the middle of the walk.
    for (const auto& respawner : std::vector{registered_}) {
        if (!respawner || !respawner->isDown()) continue;
        if (reInitTimers)
            respawner->Die();
        else
            respawner->PickSpawnPoint();
    }
}

void zr_Respawner::answer(scene::Message& message) {
    message.on("Die", [this] { Die(); });
    message.on("Reset", [this] { Reset(); });
}

void zr_Respawner::Die() {
    // In this mode a death schedules no return, and neither does ResetAll when it goes through
    // this Die.
    if (state::GlobalVars.gameModeChoosed == "DefuseBomb") return;
    scheduleSearch(true);
}

void zr_Respawner::scheduleSearch(bool respawnAfter) {
    // An upper bound below the lower one is raised to it: a minimum of 5 with a maximum of 3 draws
    // from 5 to 5.
    const float delay = core::random().range(MinRespawnTime, std::max(MinRespawnTime, MaxRespawnTime));
    // A retry repeats the same move: a survivor who is only being placed is never respawned by it.
    timer_.start(*this, delay, [this, respawnAfter] {
        if (respawnAfter)
            PickSpawnPoint();
        else
            PickSpawnPointWithoutRespawn();
    });
}

std::optional<first_person::SpawnPlacement> zr_Respawner::choosePlacement() {
    auto& physics = world().system<physics::PhysicsWorld>();
    const scene::Object* self = &object();
    // With no marker registered at all, this search uses the start place below and leaves the mode
    // as it is.
    if (m_SpawnMode == SpawnMode::SpawnPoint && !first_person::SpawnMarker::registered().empty()) {
        if (m_ObstructionSolver == ObstructionSolver::AdjustPlacement)
            return first_person::SpawnPlacement::pick(physics, SpawnPointTag, self);
        first_person::SpawnMarker* marker = first_person::SpawnMarker::GetRandomSpawnPoint(SpawnPointTag);
        if (!marker) {
            // No marker was found for the tag, so the mode changes for good. The repeated call
            // then takes the start-place branch and cannot come back here.
            m_SpawnMode = SpawnMode::SamePosition;
            return choosePlacement();
        }
        auto placement = first_person::SpawnPlacement::of(*marker);
        // A taken marker ends this search with nothing; the retry after the delay draws a marker
        // afresh.
        if (placement.isObstructed(physics, ObstructionRadius, self)) return std::nullopt;
        return placement;
    }
    auto placement = initial_;
    if (!placement.isObstructed(physics, ObstructionRadius, self)) return placement;
    // The adjustment works on a local copy, so initial_ keeps the true start place even when a
    // shifted one is returned.
    if (m_ObstructionSolver == ObstructionSolver::AdjustPlacement &&
        placement.adjust(physics, ObstructionRadius, kAdjustTries, self))
        return placement;
    return std::nullopt;
}

void zr_Respawner::PickSpawnPoint() {
    if (!hasObject()) return;
    auto placement = choosePlacement();
    if (!placement) return scheduleSearch(true);
    Placement = *placement;
    Respawn();
}

void zr_Respawner::PickSpawnPointWithoutRespawn() {
    if (!hasObject()) return;
    auto placement = choosePlacement();
    if (!placement) return scheduleSearch(false);
    Placement = *placement;
    placeWithoutRespawn();
}

void zr_Respawner::placeWithoutRespawn() {
    if (scene::Object* player = world().findByName(match::kPlayerObject))
        if (auto* health = player->get<PlayerDamageReceiver>()) health->CurrentHealth = 1.0f;
}

void zr_Respawner::PickSpawnPoint(core::Vec3 position, core::Quat rotation) {
    // A place handed in by the caller is used as it is, without an obstruction check or a retry.
    Placement = {position, rotation};
    Respawn();
}

zr_Respawner* zr_Respawner::GetByCollider(const physics::Collider& collider) {
    if (auto* own = collider.object().getInParents<zr_Respawner>()) return own;
    // The search from the root includes inactive objects, since a respawner's object is normally
    // switched off while it waits.
    return collider.object().root().getInChildren<zr_Respawner>(scene::Inactive::Include);
}

void zr_Respawner::Respawn() {
    using first_person::GameplayFlags;
    comeBack(GameplayFlags::IsMultiplayer && GameplayFlags::IsMaster);
}

void zr_Respawner::Respawn_mod() { comeBack(false); }

void zr_Respawner::comeBack(bool tellOthers) {
    LastRespawnTime = time().now();
    object().setActive(true);
    SpawnFX();
    // Sent before the last line puts Placement back, otherwise the other players would receive the
    // start pose instead of the chosen one.
    if (tellOthers) first_person::GlobalEventBus::send("TransmitRespawn", &object().root(), Placement);
    object().send("Reset", scene::Receiver::Required);
    Placement = initial_;
}

void zr_Respawner::Reset() {
    if (time().scale() <= 0) return;
    object().setPosition(Placement.position);
    object().setRotation(Placement.rotation);
    if (auto* body = object().get<physics::RigidBody>(); body && !body->isKinematic()) {
        // Speed from before the respawn would carry the body away from its new place, so it is
        // brought to rest; a kinematic body is not driven by velocity and is left alone.
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

void zr_Respawner::SpawnFX() {
    if (std::exchange(skipNextFX_, false)) return;
    if (auto* audio = object().get<audio::AudioSource>(); audio && !SpawnSound.empty()) {
        // The pitch follows the time scale, so in slow motion at 0.5 the sound plays at half
        // speed.
        audio->pitch = time().scale();
        audio->playOneShot(SpawnSound);
    }
    for (const scene::Template& effect : SpawnFXPrefabs)
        world().instantiate(effect, object().position(), object().rotation());
}

} // namespace combat
