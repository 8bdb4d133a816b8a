#pragma once

#include "platform/bots/DamageRecord.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <optional>

namespace bots {

class BotBrain;

// A bot's health, on its child "HealthManager", whose hit zones hand it their damage. The match writes
// `healthPoints` after the bot's creation; the bot notices hurt on its next frame.
//
// A hit that leaves the health at or below 0 calls `Die`, for every such hit. Dying is the game's business (it
// credits the kill and clears the body away), so `Die` calls `deathHandler` when the game has set one. Without one,
// the package's own death runs: `fall`.
class BotHealth : public scene::Behaviour {
public:
    float healthPoints = 1;
    std::optional<DamageRecord> enemyDamageInfo; // The last record received.
    BotBrain* brain() const;

    // For the whole process: the game's death of a bot.
    static inline std::function<void(BotHealth&)> deathHandler;

    // The record form keeps the record; the amount form does not touch the kept one. Both tell the brain that it was
    // hit ("AIHit"), knock the bot down for a while when asked, and call `Die` at 0 or below. `death` is not read.
    void ApplyDamageToAI(const DamageRecord& record, bool death = false, bool knockDown = false,
                         float knockDownTime = 0);
    void ApplyDamageToAI(float amountOfDamage, bool death = false, bool knockDown = false, float knockDownTime = 0);

    void Die();

    bool isDead() const { return dead_; }
    void setDead() { dead_ = true; }

    // The package's death, also for the game's death to call: marks the bot dead, lets the gun go, turns the body
    // into a ragdoll and removes the bot's conduct (its sight, cover search, movement, model manager and animator,
    // navigation agent, brain and this health object), leaving the root, the ragdoll and the game's own components.
    void fall();

    // When the bot may stand again after a knock-down.
    float knockedDownUntil() const { return knockedDownUntil_; }

private:
    void hurt(float amount, bool knockDown, float knockDownTime);

    bool dead_ = false;
    float knockedDownUntil_ = 0;
};

} // namespace bots
