#pragma once

namespace bots {
class BotHealth;
}

// The match's death of a bot, which the bots' health calls for every hit that leaves it at or below 0: the first
// call plays the death sound, accounts the kill (`KillAccounting`), hands the record to the bot's clean-up, lets the
// body fall as a ragdoll without its conduct and takes the side's tag away, so the bot no longer counts as alive.
// Later calls only switch the bot's collider off again.
namespace match {

struct BotDeath {
    static void Die(bots::BotHealth& health);

    // Makes it the bots' death for the whole process.
    static void install();
};

} // namespace match
