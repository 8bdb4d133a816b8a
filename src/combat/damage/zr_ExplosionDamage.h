#pragma once

#include "combat/damage/zr_DamageInfo.h"
#include "platform/first_person/ExplosionDamage.h"

// The game's blast: each character or thing it reaches gets a damage record (the blast's damage times the distance
// factor, from the grenade, credited to its thrower) by the named message to the reached object and all below it,
// and, when asked, straight to its damage receiver.
namespace combat {

class zr_ExplosionDamage : public first_person::ExplosionDamage {
public:
    static constexpr std::string_view kTemplatePath = "Combat/GrenadeExplosion";

    zr_DamageInfo::DamageMode DamageMode = zr_DamageInfo::DamageMode::VeltroMessage;

protected:
    void TryDamage(physics::Collider& target, float factor) override;
};

} // namespace combat
