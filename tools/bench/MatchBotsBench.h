#pragma once

#include "bench/Kinds.h"

namespace bench {

// The bots in the game's own round game on a map (--map, District when none is given): four against four at hard,
// the player dead from the start of every round so that only bots decide it. Whole matches, each to the game's
// number of wins and on a seed of its own drawn from the run's, are played one after the other until the time is up,
// so that no match's run of wins and money weighs on the next; the dead player's seat is on each side in turn,
// the first by the seed. A round
// runs from the end of its freeze time to the win; one still running after 180 game seconds is unfinished and ends
// the measurement. Between rounds the game moves on in its longest frames, since nobody fights then.
//
// Keys as the arena's: rounds, unfinished, median_round_s, stuck_share (of the time in which a bot wanted to move,
// the share in which it gained under 0.5 m in 2 s), team1_share (of the finished rounds), game_seconds and bot_ms
// (of the rounds' frames), and matches (begun).
Report measureMatchBots(const Run& run);

} // namespace bench
