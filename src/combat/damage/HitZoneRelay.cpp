/*
 * Copies hits field by field between the two record types, and on a bot's zone passes the game's
 * record on in the bots' form. The damage kind crosses as a plain number, so both sides must keep
 * the same numbering.
 */
#include "combat/damage/HitZoneRelay.h"

#include "platform/bots/BotHitZone.h"
#include "platform/scene/Object.h"

namespace combat {
namespace {

using Type = zr_DamageInfo::DamageType;

} // namespace

bots::DamageRecord HitZoneRelay::toBotRecord(const zr_DamageInfo& damage) {
    return {.amount = damage.Damage,
            .source = damage.Source,
            .originalSource = damage.OriginalSource,
            .kind = static_cast<int>(damage.Type),
            .hitZone = damage.ZoneToSpawnBlood,
            .armourPenetration = damage.ArmorPenetrationPercent};
}

zr_DamageInfo HitZoneRelay::fromBotRecord(const bots::DamageRecord& record) {
    // The bots' kinds are the game's numbering; one outside it is a kind the game does not know.
    const bool known = record.kind >= 0 && record.kind <= static_cast<int>(Type::ChangeTeamDefuse);
    return {record.amount,
            record.source.get(),
            record.originalSource.get(),
            known ? static_cast<Type>(record.kind) : Type::Unknown,
            record.hitZone,
            record.armourPenetration};
}

void HitZoneRelay::answer(scene::Message& message) {
    message.on<zr_DamageInfo>("Damage", [this](const zr_DamageInfo& damage) {
        // Without a `BotHitZone` on this same object the hit has no effect here.
        if (auto* zone = object().get<bots::BotHitZone>()) zone->Damage(toBotRecord(damage));
    });
}

} // namespace combat
