/*
 * Adds to the shared damage handling what the player sees and feels: the flash, the shake of the
 * head, the push, and the passage from death to spectator and back. Damage first lets the base
 * class change health and armour and then sends feedback through the hub. Die ends the running
 * activities, shuts off input and, in "DefaultMatch", arms a frame counter that onUpdate runs down
 * before the spectator takes over. Reset reverses these steps, so a change to Die usually needs
 * its counterpart there.
 */
#include "combat/damage/PlayerDamageReceiver.h"

#include "match/GlobalFindObjects.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/GameplayFlags.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using match::GlobalFindObjects;
using state::GlobalVars;
using Type = zr_DamageInfo::DamageType;

// Hits closer together than this shake the head the other way in turn.
constexpr float kShakeCycleSeconds = 1;
// A hit on a player standing still nudges them away from the attacker; on a moving one it brakes the run.
constexpr float kStandingPush = 0.005f;
// Negative, so the force points against the velocity it is multiplied with.
constexpr float kMovingBrake = -0.01f;
// The slow motion of a death fades back to normal at this share per sixtieth of a second.
constexpr float kTimeScaleFade = 0.05f;
// The spectator takes over this many frames after the death in a round match.
constexpr int kSpectatorFrames = 75;
// Bots hear everything once the player is out, so the rest of the round finds itself.
constexpr float kHearEverything = 1000;
constexpr float kSmallestFallDamage = 0.1f;

} // namespace

void PlayerDamageReceiver::onEnable() {
    hub_ = first_person::PlayerEventHub::of(object());
    if (hub_) {
        // The hub asks through these functions at each read, so health and armour need no change
        // notice.
        hub_->Health.provide(this, [this] { return CurrentHealth; });
        hub_->Armor.provide(this, [this] { return CurrentArmor; });
        hub_->FallImpact.subscribe(this, &PlayerDamageReceiver::onFallImpact);
    }
    refreshColliders();
    GlobalFindObjects::zr_FPPlayerDamageHandlerInst = this;
}

void PlayerDamageReceiver::onDisable() {
    if (hub_) {
        // The look-up set in onEnable is left alone here, so a switched-off player can still be
        // found through it.
        hub_->unregister(this);
        hub_->FallImpact.unsubscribe(this);
    }
}

void PlayerDamageReceiver::onDestroy() {
    // Cleared only if it still points here, so that a newer receiver's entry survives the end of
    // an older one.
    if (GlobalFindObjects::zr_FPPlayerDamageHandlerInst.get() == this)
        GlobalFindObjects::zr_FPPlayerDamageHandlerInst = nullptr;
}

void PlayerDamageReceiver::refreshColliders() {
    // The character's capsule passes through the player's own hit zones.
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    if (!physics) return;
    const auto colliders = object().getAllInChildren<physics::Collider>(scene::Inactive::Include);
    // Comparing the addresses takes each pair once and skips a collider with itself: three
    // colliders give three pairs.
    for (const physics::Collider* a : colliders)
        for (const physics::Collider* b : colliders)
            if (a < b) physics->ignoreCollision(*a, *b);
}

void PlayerDamageReceiver::Damage(const zr_DamageInfo& damage) {
    if (!isActiveAndEnabled()) return;
    DamageReceiver::Damage(damage);
    // Online, the feedback below runs on the master alone.
    if (first_person::GameplayFlags::IsMultiplayer && !first_person::GameplayFlags::IsMaster && !isSinglePlayer) return;
    if (!hub_) return;
    std::optional<core::Vec3> from;
    // Without a source the flash is still sent, but with no position to point to.
    if (damage.Source) from = damage.Source->position();
    hub_->HUDDamageFlash.send(first_person::DamageFlash{damage.Damage, from});
    if (!damage.Source) return;

    const scene::Object* eye =
        match::GlobalFindObjects::zr_FPCameraInst ? &match::GlobalFindObjects::zr_FPCameraInst->object() : &object();
    const core::Vec3 toAttacker = damage.Source->position() - eye->position();
    const core::Vec2 attacker = first_person::CommonUtility::pitchYawOf(toAttacker);
    // The attacker's yaw relative to the view: one at yaw 90 while the player looks at 30 gives
    // 60.
    m_DamageAngle = first_person::CommonUtility::signedAngle(attacker.y - hub_->Rotation.get().y);
    m_DamageAngleFactor = 1;

    const float now = time().sinceSceneLoad();
    // In a run of quick hits the second is mirrored, the third and fourth are not, and the fifth
    // is mirrored again. A pause of a second or more starts the pattern over.
    if (now - lastTimeImpact < kShakeCycleSeconds) {
        if (!changedDir && !repeatDir) {
            changedDir = true;
            m_DamageAngle = -m_DamageAngle;
        } else if (changedDir && !repeatDir) {
            changedDir = false, repeatDir = true;
        } else if (!changedDir && repeatDir) {
            repeatDir = false;
        }
    } else {
        changedDir = repeatDir = false;
    }
    // The angle gives only the side of the shake; its strength comes from the damage and the shake
    // factor.
    const float side = m_DamageAngle < 0 ? 1.0f : -1.0f;
    hub_->HeadImpact.send(side * damage.Damage * CameraShakeFactor * m_DamageAngleFactor);

    const core::Vec2 move = hub_->InputMoveVector.get();
    if (glm::dot(move, move) < 1e-10f) {
        core::Vec3 away = object().position() - damage.Source->position();
        // An attacker at the player's own position, as with fall damage, gives no direction and so
        // no push.
        away = glm::length(away) < 1e-5f ? core::Vec3{} : glm::normalize(away);
        hub_->ForceImpact.send(away * kStandingPush);
    } else {
        core::Vec3 velocity = hub_->Velocity.get();
        // Speeds above 1 are cut to 1, so the brake is at most 0.01: speed 5 gives 0.01 and speed
        // 0.5 gives 0.005.
        if (glm::dot(velocity, velocity) > 1) velocity = glm::normalize(velocity);
        hub_->ForceImpact.send(velocity * kMovingBrake);
    }
    lastTimeImpact = now;
}

void PlayerDamageReceiver::Damage(float amount) {
    if (!isActiveAndEnabled()) return;
    // The base builds a record without a source and calls the virtual Damage, which lands in the
    // override above. That one sends the flash and returns before the shake, so the shake is added
    // here, to a random side.
    DamageReceiver::Damage(amount);
    if (hub_) hub_->HeadImpact.send((core::random().range(0, 2) == 0 ? 1.0f : -1.0f) * amount * CameraShakeFactor);
}

// Does not call the base version, so the base's death sounds, spawned objects and removal of the
// object do not happen for the player.
void PlayerDamageReceiver::Die() {
    if (hub_) {
        if (auto* inventory = object().get<first_person::ItemInventory>()) {
            // Remembered so that Reset does not switch on an inventory that was already off before
            // the death.
            inventoryWasEnabled_ = inventory->isEnabled();
            inventory->setEnabled(false);
        }
        // Dying stops a reload first, so no weapon is both in the hands and on its way out.
        for (first_person::HubActivity* activity : {&hub_->Run, &hub_->Jump, &hub_->Crouch, &hub_->Zoom, &hub_->Attack,
                                                    &hub_->Reload, &hub_->Climb, &hub_->Interact})
            activity->stop();
        // Stopped first, so that a weapon switch still under way does not stand in the way of the
        // new one.
        hub_->SetWeapon.stop();
        hub_->SetWeapon.tryStart(0);
        // Started after the other activities have been stopped, so listeners to the death find
        // them ended.
        hub_->Dead.tryStart();
    }
    if (!isActiveAndEnabled()) return;
    CurrentHealth = 0;
    CurrentArmor = 0;
    if (hub_) hub_->InputAllowGameplay.set(false);
    if (!isSinglePlayer) return;
    if (GlobalVars.gameModeChoosed == "DefaultMatch" && spectatorPlayerInst) {
        // The watcher's eyes take over where the player's were, which stand above the body's feet.
        const auto* eyes = object().getInChildren<first_person::PlayerCamera>(scene::Inactive::Include);
        spectatorPlayerInst->setPosition(eyes ? eyes->object().position() : object().position());
        spectatorPlayerInst->setRotation(object().rotation());
        spectatorPlayerToBeActivated = true;
    }
    if (auto* switcher = match::zr_VexaMobileDemo::ofScene()) switcher->OpenSpectatorMenu();
    // The tag goes before the search below, so the dead player is not among the team members
    // found.
    object().setTag(scene::kUntagged);
    if (GlobalVars.gameModeChoosed == "DefaultMatch")
        for (const char* team : {"Team1", "Team2"})
            for (scene::Object* bot : world().findAllWithTag(team)) {
                // The message goes to the first child of the bot's first child; a bot built
                // without one is passed over.
                scene::Object* brain = bot->child(0) ? bot->child(0)->child(0) : nullptr;
                if (brain) brain->send({"HearEverything", kHearEverything});
            }
}

void PlayerDamageReceiver::onUpdate() {
    if (CurrentHealth <= 0 && time().scale() < 1 && time().scale() > 0) {
        // Real time is used so that the slow motion does not slow its own fade. At 60 frames a
        // second a scale of 0.2 goes to 0.24 and then 0.278.
        const float share = std::min(1.0f, time().realDelta() * 60 * kTimeScaleFade);
        const float scale = time().scale() + (1 - time().scale()) * share;
        // Each step covers a share of what is left and would never arrive, so the last hundredth
        // is jumped.
        time().setScale(1 - scale < 0.01f ? 1 : scale);
    }
    if (GlobalVars.gameModeChoosed == "DefaultMatch" && isSinglePlayer && spectatorPlayerToBeActivated) {
        // Counted in frames and not seconds: 75 are 1.25 s at 60 frames a second.
        if (spectatorPlayerFramesCounter < kSpectatorFrames) {
            ++spectatorPlayerFramesCounter;
        } else {
            // Die had shut the input off, and the spectator needs it.
            if (hub_) hub_->InputAllowGameplay.set(true);
            spectatorPlayerToBeActivated = false;
            spectatorPlayerFramesCounter = 0;
            if (spectatorPlayerInst) spectatorPlayerInst->setActive(true);
            object().setActive(false);
        }
    }
}

void PlayerDamageReceiver::Reset() {
    DamageReceiver::Reset();
    // A death that was about to be shown, or a spectator about to take over, belongs to the life that ended.
    spectatorPlayerToBeActivated = false;
    // Back to 0 so that the next death waits its full number of frames.
    spectatorPlayerFramesCounter = 0;
    if (hub_) {
        hub_->Dead.stop();
        hub_->Stop.send();
        if (auto* inventory = object().get<first_person::ItemInventory>(); inventory && inventoryWasEnabled_)
            inventory->setEnabled(true);
    }
    for (physics::Collider* collider : object().getAllInChildren<physics::Collider>(scene::Inactive::Include))
        collider->setEnabled(true);
    if (auto* audio = object().get<audio::AudioSource>(); audio && !RespawnSound.empty()) {
        audio->pitch = time().scale();
        audio->playOneShot(RespawnSound);
    }
    if (auto* switcher = match::zr_VexaMobileDemo::ofScene()) {
        if (GlobalVars.isSpectatorChoosed) {
            GlobalVars.isSpectatorChoosed = false;
            switcher->OpenInGameMenu();
        }
        if (isSinglePlayer) switcher->OpenInGameMenu();
    }
    if (hub_) {
        hub_->InputAllowGameplay.set(true);
        hub_->HUDDamageFlash.send(std::nullopt);
    }
    if (GlobalVars.gameModeChoosed == "DefaultMatch" && isSinglePlayer && spectatorPlayerInst)
        spectatorPlayerInst->setActive(false);
    // Comes after the colliders have been switched on again, so that the pairs are set for the new
    // life.
    refreshColliders();
    const std::string& mode = GlobalVars.gameModeChoosed;
    // Gives back the team tag that Die took away. `resetNumbers` goes up with each Reset, and the
    // tag is left alone while it is below 1.
    if (resetNumbers >= 1 && (mode == "DeathMatch" || mode == "GunGame" || mode == "DefuseBomb"))
        object().setTag(GlobalVars.teamChoosed);
    ++resetNumbers;
}

void PlayerDamageReceiver::onFallImpact(float impact) {
    if (!AllowFallDamage || CurrentHealth <= 0) return;
    // An impact of 0.8 becomes a strength of 0.4 and, at a maximum health of 1, costs 0.4,
    // provided the threshold is lower.
    const float strength = impact * 0.5f;
    if (strength <= FallDamageThreshold) return;
    // With `DeathOnFallImpactThreshold` set, any fall above the threshold costs the full maximum
    // health.
    const float damage = DeathOnFallImpactThreshold ? MaxHealth : strength * MaxHealth;
    if (damage < kSmallestFallDamage) return;
    // Naming the player as the source replaces an earlier attacker, so nobody else earns a frag
    // for the fall.
    Damage(zr_DamageInfo{damage, &object(), &object(), Type::Fall, "Body", 100});
}

} // namespace combat
