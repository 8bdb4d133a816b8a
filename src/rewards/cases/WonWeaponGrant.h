#pragma once

#include "platform/core/Random.h"
#include "rewards/CaseWithWeapons.h"

#include <optional>
#include <string>

// What winning a weapon from a case does to the player's state, in one step: the weapon's record gets a freshly
// drawn battle-point multiplier and the player's battle-point level (a record that carries a multiplier already is
// kept as it is), goes first in the owned weapons, the case leaves the list, the owned weapons are rebuilt and the
// whole state is saved at once, so a stop at any moment leaves either the case and its key or the weapon.
namespace rewards::cases {

// The multiplier a won weapon gets: its combination's share times its tier's factor, plus its catalogue entry's.
float drawBattlePointMultiplier(const WeaponGenerated& weapon, core::Random& random);

// The stored record of the won weapon; empty when the indexes name no weapon of a case the player has.
std::optional<std::string> grantWonWeapon(int caseIndex, int weaponIndex, core::Random& random);

// The case and weapon that the indexes name, or null.
const WeaponGenerated* caseWeaponAt(int caseIndex, int weaponIndex);

} // namespace rewards::cases
