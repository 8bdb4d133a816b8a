#pragma once

#include "platform/bots/DamageRecord.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace bots {

class BotHealth;

// One part of a bot's body that shots can hit, below "HealthManager": a trigger collider on the same object, which
// follows a bone of the model so that it lies where the part is drawn. It scales the damage of a record by its factor
// and hands it to the health.
//
// It answers the named message "Damage" with a `DamageRecord` or a plain amount, and with nothing (its default damage);
// an argument of any other type is not its to answer.
class BotHitZone : public scene::Behaviour {
public:
    core::Handle<BotHealth> healthManager;
    float hitAreaDefaultDamage = 0.1f;
    float hitAreaMultiplierDamage = 1; // Larger on the head than on the legs.
    bool deathArea = false;
    bool knockDownArea = false;
    float knockDownTime = 0;
    core::Handle<scene::Object> bone; // Followed every frame; none keeps the zone where it is.

    // Made at the zone with no rotation on each hit, when set. The game switches blood on or off here.
    std::function<void(core::Vec3)> bloodEffect;

    void Damage(const DamageRecord& record);
    void Damage(float amount);
    void Damage();
    // The same as the bare and the plain-amount "Damage", by the other name that hits reach a zone with.
    void ApplyDamage() { Damage(); }
    void ApplyDamage(float amount) { Damage(amount); }

protected:
    void onCreate() override;
    void onLateUpdate() override;
    void answer(scene::Message& message) override;

private:
    void bleed() const;
};

} // namespace bots
