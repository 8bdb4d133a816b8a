/*
 * Turns a blast's effect on one collider into a scaled hit and delivers it by named message, by a
 * direct call to the receiver, or by both, as `DamageMode` selects.
 */
#include "combat/damage/zr_ExplosionDamage.h"

#include "combat/damage/DamageReceiver.h"
#include "platform/physics/Collider.h"

namespace combat {

void zr_ExplosionDamage::TryDamage(physics::Collider& target, float factor) {
    // A target with no share of the blast gets neither message nor call.
    if (factor <= 0) return;
    using Mode = zr_DamageInfo::DamageMode;
    const float amount = Damage * factor;
    if (DamageMode == Mode::VeltroMessage || DamageMode == Mode::Both) {
        if (Source) {
            const zr_DamageInfo record{amount,
                                       Source.get(),
                                       OriginalSource ? OriginalSource.get() : Source.get(),
                                       zr_DamageInfo::DamageType::Explosion,
                                       "Body",
                                       armorPenetrationPerc};
            target.object().broadcast({DamageMessageName, record});
        } else {
            // Without a source the message carries the bare amount, so listeners learn neither the
            // damage type nor the armour share.
            target.object().broadcast({DamageMessageName, amount});
        }
    }
    if (DamageMode == Mode::DamageHandler || DamageMode == Mode::Both)
        if (DamageReceiver* receiver = DamageReceiver::GetDamageHandlerOfCollider(target))
            receiver->Damage(zr_DamageInfo{amount, Source.get(), OriginalSource.get(),
                                           zr_DamageInfo::DamageType::Explosion, "Body", armorPenetrationPerc});
}

} // namespace combat
