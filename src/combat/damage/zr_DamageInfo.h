#pragma once

#include "platform/core/Handle.h"

#include <string>

namespace scene {
class Object;
}

// The record that travels with every hit: how much health it takes (on the scale where 1.0 is full), what dealt it,
// whom a kill is credited to, its kind, the body zone it struck and the share of it that ignores armour (percent).
// It is made per hit and passed by reference; whoever keeps it owns its copy.
namespace combat {

class zr_DamageInfo {
public:
    enum class DamageType { Unknown, KillZone, Fall, Impact, Bullet, Explosion, MolotovFire, ChangeTeamDefuse };

    // How a bullet or blast delivers damage: to the receiver found for the collider, by the named message sent up
    // from the collider, or both (which hurts a receiver twice).
    enum class DamageMode { None, DamageHandler, VeltroMessage, Both };

    zr_DamageInfo(float damage, scene::Object* source, DamageType type, std::string zoneToSpawnBlood,
                  float armorPenetPerc);
    zr_DamageInfo(float damage, scene::Object* source, scene::Object* originalSource, DamageType type,
                  std::string zoneToSpawnBlood, float armorPenetPerc);

    float Damage = 0;
    core::Handle<scene::Object> Source;
    core::Handle<scene::Object> OriginalSource;
    DamageType Type = DamageType::Unknown;
    std::string ZoneToSpawnBlood = "Body";
    float ArmorPenetrationPercent = 100;
};

} // namespace combat
