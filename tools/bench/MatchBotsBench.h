#pragma once

#include "bench/Kinds.h"

namespace bench {

// The bots in the game's own round game on a map (--map, District when none is given): four against four at hard,
// the player dead from the start of every round so that only bots decide it, rounds without end until the time is
// up. A round runs from the end of its freeze time to the win; one still running after 180 game seconds is
// unfinished and ends the measurement.
//
// Keys as the arena's: rounds, unfinished, median_round_s, stuck_share (of the time in which a bot wanted to move,
// the share in which it gained under 0.5 m in 2 s), team1_share (of the finished rounds), game_seconds, bot_ms.
Report measureMatchBots(const Run& run);

} // namespace bench
