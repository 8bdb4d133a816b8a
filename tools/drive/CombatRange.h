#pragma once

#include "platform/scene/Registry.h"

#include <string_view>

namespace drive {

inline constexpr std::string_view kCombatRange = "CombatRange";
// The same fight on the real training map, its targets standing where the map puts them.
inline constexpr std::string_view kTrainingRange = "TrainingRange";

// A developers' firing range for the combat rules until the game's maps stand: the armed player (knife, pistol,
// rifle, sniper rifle, grenade), the bullet pool, targets that take hits by zone and fall, credit the kill and stand
// up again, a weapon lying for the taking, a kill volume, and the touch controls with the fight's buttons.
void registerCombatRange(scene::Registry& registry);

} // namespace drive
