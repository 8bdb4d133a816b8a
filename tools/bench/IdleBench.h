#pragma once

#include "bench/Kinds.h"

namespace bench {

// How soon the bots find a player who does nothing: a deathmatch on a map (--map, District when none is given), the
// player alone against three bots, at each difficulty in turn. The player is put at a random place of the walkable
// surface that the spawn places reach, and stands there without moving or shooting until a bot fires at him; then he
// is healed and put somewhere else, while the bots play on. A wait that passes 120 game seconds ends unfound.
//
// Keys, for each difficulty (easy, medium, hard): `<difficulty>_median_s` (game seconds until the first shot at the
// player, unfound waits counted at their limit), `<difficulty>_longest_s`, `<difficulty>_waits` and
// `<difficulty>_unfound`.
Report measureIdle(const Run& run);

} // namespace bench
