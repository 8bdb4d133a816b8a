/*
 * Turns damage messages that reach a body part into calls on the bot's health, and keeps the part
 * on its bone. `answer` sorts the messages by argument type into the `Damage` overloads, which
 * pass on the zone's knock-down settings and then bleed.
 */
#include "platform/bots/BotHitZone.h"

#include "platform/bots/BotHealth.h"
#include "platform/physics/Collider.h"

namespace bots {

void BotHitZone::onCreate() {
    if (auto* collider = object().get<physics::Collider>()) collider->setTrigger(true);
    // A health wired up beforehand is kept; only an empty handle is filled from the parents.
    if (!healthManager) healthManager = object().getInParents<BotHealth>();
}

void BotHitZone::onLateUpdate() {
    if (const scene::Object* followed = bone.get()) {
        object().setPosition(followed->position());
        object().setRotation(followed->rotation());
    }
}

void BotHitZone::answer(scene::Message& message) {
    message.on<DamageRecord>("Damage", [this](const DamageRecord& record) { Damage(record); });
    message.on<float>("Damage", [this](float amount) { Damage(amount); });
    // A record of another kind is left to whoever understands it; only a bare message deals the default.
    if (!message.hasArgument()) message.on("Damage", [this] { Damage(); });
    message.on<float>("ApplyDamage", [this](float amount) { ApplyDamage(amount); });
    if (!message.hasArgument()) message.on("ApplyDamage", [this] { ApplyDamage(); });
}

void BotHitZone::Damage(const DamageRecord& record) {
    DamageRecord scaled = record;
    // Works on a copy, so the sender's record stays unscaled. With a factor of 3, an amount of 0.2
    // becomes 0.6.
    scaled.amount *= hitAreaMultiplierDamage;
    if (BotHealth* health = healthManager.get())
        health->ApplyDamageToAI(scaled, deathArea, knockDownArea, knockDownTime);
    bleed();
}

// A plain amount is not multiplied: 0.2 stays 0.2 whatever the zone's factor. Blood shows even
// when the health is gone.
void BotHitZone::Damage(float amount) {
    if (BotHealth* health = healthManager.get())
        health->ApplyDamageToAI(amount, deathArea, knockDownArea, knockDownTime);
    bleed();
}

void BotHitZone::Damage() { Damage(hitAreaDefaultDamage); }

void BotHitZone::bleed() const {
    if (bloodEffect) bloodEffect(object().position());
}

} // namespace bots
