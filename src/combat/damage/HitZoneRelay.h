#pragma once

#include "combat/damage/zr_DamageInfo.h"
#include "platform/bots/DamageRecord.h"
#include "platform/scene/Behaviour.h"

// The bots' package keeps its own record of a hit; the game's bullets and blasts carry a `zr_DamageInfo`. The two
// say the same (amount, source, whom to credit, kind, zone, penetration), and this is where one becomes the other.
//
// On a bot's hit zone the relay answers "Damage" with a `zr_DamageInfo`, so that the player's bullets and grenades
// reach the zone as if they were the bots' own record: the zone scales it and the bot's health keeps whom to credit.
// The other way, the game's receivers take the bots' records through `fromBotRecord`.
namespace combat {

class HitZoneRelay : public scene::Behaviour {
public:
    static bots::DamageRecord toBotRecord(const zr_DamageInfo& damage);
    static zr_DamageInfo fromBotRecord(const bots::DamageRecord& record);

protected:
    void answer(scene::Message& message) override;
};

} // namespace combat
