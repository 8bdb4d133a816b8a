#pragma once

#include "combat/damage/zr_DamageInfo.h"
#include "platform/first_person/CallbackTimer.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"

#include <vector>

namespace physics {
class Collider;
}

// Anything that can be hurt and killed: the player (through `PlayerDamageReceiver`) and props with health. Health and
// armour run from 0 to 1.0. In single play armour plays no part; online, armour takes what its penetration lets
// through. The hit that takes health to 0 is accounted once (kill feed, frags, money, statistics) and schedules "Die"
// after a random delay; later hits are ignored until `Reset` brings the receiver back.
//
// It answers the named messages "Damage" (a record, the bots' record of a hit, or a bare amount), "Die" and "Reset".
namespace combat {

class DamageReceiver : public scene::Behaviour, public physics::CollisionListener {
public:
    float MaxHealth = 1;
    float CurrentHealth = 1;
    float CurrentArmor = 1;
    float MinDeathDelay = 0;
    float MaxDeathDelay = 0;
    float LastDamageTime = -1000;
    float ImpactDamageThreshold = 10;
    float ImpactDamageMultiplier = 0.01f;
    bool isSinglePlayer = true;
    std::vector<std::string> DeathSounds; // Sound recipes, one drawn at random.
    std::string DeathSound;
    std::vector<scene::Template> DeathSpawnObjects;

    // The receiver that owns the collider: on its object or the nearest parent.
    static DamageReceiver* GetDamageHandlerOfCollider(const physics::Collider& collider);

    virtual void Damage(const zr_DamageInfo& damage);
    virtual void Damage(float amount);
    virtual void Die();
    virtual void Reset();
    void ResetArmor();

    bool isDead() const { return CurrentHealth <= 0; }

    void onCollisionEnter(const physics::Collision& collision) override;

protected:
    void onCreate() override;
    void answer(scene::Message& message) override;

    bool m_InstaKill = false;
    core::Handle<scene::Object> m_Source;
    core::Handle<scene::Object> m_OriginalSource;

private:
    first_person::CallbackTimer deathTimer_;
};

} // namespace combat
