/*
 * Takes hits in several message forms, turns them into one record and runs it through armour and
 * health. In single play the hit that empties the health is accounted at once, and "Die" is sent
 * then or after a delay; online the path ends with the health. The last known attacker is
 * remembered between hits, so a later hit without a source still credits someone. Reset has to
 * undo all of this, the pending death included, before the next life.
 */
#include "combat/damage/DamageReceiver.h"

#include "combat/damage/DeathAccounting.h"
#include "combat/damage/HitZoneRelay.h"
#include "combat/pickups/zr_Respawner.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/first_person/GameplayFlags.h"
#include "platform/level/KillVolume.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using state::GlobalVars;
using Type = zr_DamageInfo::DamageType;

// A collision's force is the squared closing speed times this.
constexpr float kImpactForcePerSquaredSpeed = 0.1f;
// The fall out of the world spares a receiver this long after its respawn.
constexpr float kKillVolumeGraceSeconds = 1;

} // namespace

DamageReceiver* DamageReceiver::GetDamageHandlerOfCollider(const physics::Collider& collider) {
    return collider.object().getInParents<DamageReceiver>();
}

void DamageReceiver::onCreate() {
    CurrentHealth = MaxHealth;
    // In "DefuseBomb" armour already set above 0 is kept; otherwise that mode starts at 0 and the
    // others at 1.
    if (GlobalVars.gameModeChoosed != "DefuseBomb" || CurrentArmor <= 0) ResetArmor();
}

void DamageReceiver::answer(scene::Message& message) {
    // Three handlers share one name and differ by the type of the payload.
    message.on<zr_DamageInfo>("Damage", [this](const zr_DamageInfo& damage) { Damage(damage); });
    // The bots' guns send their own record of the same hit.
    message.on<bots::DamageRecord>(
        "Damage", [this](const bots::DamageRecord& record) { Damage(HitZoneRelay::fromBotRecord(record)); });
    message.on<float>("Damage", [this](float amount) { Damage(amount); });
    message.on("Die", [this] { Die(); });
    message.on("Reset", [this] { Reset(); });
    // Falling out of the map is a death by one's own hand: nobody is credited, and no death is counted.
    message.on(level::kFellOutOfTheWorld, [this] {
        // Who came back less than a second ago may still pass through where the fall left them.
        if (const auto* respawner = object().getInParents<zr_Respawner>();
            respawner && time().now() < respawner->LastRespawnTime + kKillVolumeGraceSeconds)
            return;
        // The larger of the two healths is enough to kill whatever is left, and a penetration of
        // 100 leaves the armour nothing to take.
        Damage(zr_DamageInfo{std::max(CurrentHealth, MaxHealth), &object().root(), &object().root(), Type::KillZone,
                             "Body", 100});
    });
}

void DamageReceiver::Damage(float amount) {
    core::logWarning("Damage with float: {}", amount);
    // With no source given, the attacker remembered from an earlier hit stays the one to credit.
    Damage(zr_DamageInfo{amount, nullptr, Type::Unknown, "Body", 100});
}

void DamageReceiver::Damage(const zr_DamageInfo& damage) {
    if (!isActiveAndEnabled()) return;
    if (!first_person::GameplayFlags::isAuthority() && !isSinglePlayer) return;
    // This guard is what keeps a death from being accounted twice while its delay runs.
    if (CurrentHealth <= 0) return;
    // A null source does not erase the remembered one.
    if (damage.Source) m_Source = damage.Source;
    if (damage.OriginalSource) m_OriginalSource = damage.OriginalSource;
    // Own bullets never hurt.
    if (damage.Type == Type::Bullet && m_Source.get() == &object().root()) return;
    if (damage.Type == Type::Bullet && m_Source.get() == &object()) return;
    LastDamageTime = time().now();

    float throughArmour = damage.Damage;
    // Leg hits go past the armour: the test finds "Leg" anywhere in the name, as in "LeftLeg".
    const bool armourCounts = !isSinglePlayer && first_person::GameplayFlags::IsMultiplayer && damage.OriginalSource &&
                              CurrentArmor > 0 && damage.ZoneToSpawnBlood.find("Leg") == std::string::npos;
    if (armourCounts) {
        // Damage 0.4 at a penetration of 25 passes 0.1 and puts 0.3 on the armour. With armour 1
        // the health loses 0.1; with armour 0.1 the 0.2 it could not hold is added, and the health
        // loses 0.3.
        const float passes = damage.Damage * damage.ArmorPenetrationPercent / 100;
        const float taken = damage.Damage - passes;
        const float before = CurrentArmor;
        CurrentArmor -= taken;
        throughArmour = passes + (CurrentArmor < 0 ? std::abs(before - taken) : 0);
    }
    // The upper bound keeps a negative amount from healing above the maximum.
    CurrentHealth = std::min(CurrentHealth - throughArmour, MaxHealth);
    if (CurrentHealth > 0 || !isSinglePlayer) return;

    // Credit is settled at the hit and not at "Die", so what happens during the delay cannot
    // change it.
    DeathAccounting::account(object(), m_OriginalSource.get());
    if (m_InstaKill) return object().send("Die");
    // A maximum below the minimum is raised to it, so the range is never reversed.
    const float delay = core::random().range(MinDeathDelay, std::max(MinDeathDelay, MaxDeathDelay));
    deathTimer_.start(*this, delay, [this] { object().send("Die"); });
}

void DamageReceiver::Die() {
    if (!isActiveAndEnabled()) return;
    if (auto* audio = object().get<audio::AudioSource>()) {
        // The sound slows down together with slow motion.
        audio->pitch = time().scale();
        core::logInfo("DeathSounds.Length {}", DeathSounds.size());
        const std::string& sound = DeathSounds.empty() ? DeathSound : core::random().pick(DeathSounds);
        if (!sound.empty()) audio->playOneShot(sound);
    }
    for (const scene::Template& spawn : DeathSpawnObjects)
        if (scene::Object* made = world().instantiate(spawn, object().position(), object().rotation());
            made && m_OriginalSource)
            made->send({"SetSource", m_OriginalSource});
    // With a respawner above it the object is only switched off, so that it can come back;
    // otherwise it is gone for good.
    if (!object().getInParents<zr_Respawner>()) {
        object().destroy();
    } else {
        object().setActive(false);
    }
    m_InstaKill = false;
}

void DamageReceiver::Reset() {
    // A "Die" still waiting would otherwise strike the new life.
    deathTimer_.cancel();
    m_InstaKill = false;
    CurrentHealth = MaxHealth;
    // "DefuseBomb" carries armour over into the next life; armour driven below 0 by the last hit
    // is lifted to 0.
    if (GlobalVars.gameModeChoosed == "DefuseBomb")
        CurrentArmor = std::max(CurrentArmor, 0.0f);
    else
        CurrentArmor = 1;
    // Forgotten so that a sourceless hit in the new life is not credited to the last life's
    // attacker.
    m_Source = nullptr;
    m_OriginalSource = nullptr;
}

void DamageReceiver::ResetArmor() { CurrentArmor = GlobalVars.gameModeChoosed == "DefuseBomb" ? 0.0f : 1.0f; }

void DamageReceiver::onCollisionEnter(const physics::Collision& collision) {
    // A closing speed of 20 gives 400 * 0.1 = 40, which is above the default threshold of 10 and
    // does 40 * 0.01 = 0.4 damage.
    const float force = glm::dot(collision.relativeVelocity, collision.relativeVelocity) * kImpactForcePerSquaredSpeed;
    if (force <= ImpactDamageThreshold) return;
    const float damage = force * ImpactDamageMultiplier;
    if (damage <= 0) return;
    // Must be set before the call, since Damage reads it to choose between dying now and after the
    // delay.
    if (CurrentHealth - damage <= 0) m_InstaKill = true;
    Damage(zr_DamageInfo{damage, &collision.other.object(), Type::Impact, "Body", 100});
}

} // namespace combat
