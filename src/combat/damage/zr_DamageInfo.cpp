/*
 * Builds hit records by storing the given values as they come, with no clamping or checks on
 * damage, sources or armour percentage.
 */
#include "combat/damage/zr_DamageInfo.h"

#include "platform/scene/Object.h"

namespace combat {

// With one source given, the kill is credited to whatever dealt the hit.
zr_DamageInfo::zr_DamageInfo(float damage, scene::Object* source, DamageType type, std::string zoneToSpawnBlood,
                             float armorPenetPerc)
    : zr_DamageInfo(damage, source, source, type, std::move(zoneToSpawnBlood), armorPenetPerc) {}

zr_DamageInfo::zr_DamageInfo(float damage, scene::Object* source, scene::Object* originalSource, DamageType type,
                             std::string zoneToSpawnBlood, float armorPenetPerc)
    : Damage(damage), Source(source), OriginalSource(originalSource), Type(type),
      ZoneToSpawnBlood(std::move(zoneToSpawnBlood)), ArmorPenetrationPercent(armorPenetPerc) {}

} // namespace combat
