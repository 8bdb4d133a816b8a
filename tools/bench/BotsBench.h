#pragma once

#include "bench/Kinds.h"

namespace bench {

// Rounds of four bots against four in the bots' arena, with nobody else, as many as fit: how long they take, how
// often a bot makes no progress, and how evenly the sides win. Nothing is drawn, and game time runs as fast as the
// machine allows.
//
// Keys: rounds (finished or not), unfinished (still running after 180 game seconds), median_round_s,
// stuck_share (of the time in which a bot wanted to move, the share in which it gained under 0.5 m in 2 s),
// team1_share (of the finished rounds), game_seconds, bot_ms (wall time per simulated frame).
Report measureBots(const Run& run);

} // namespace bench
