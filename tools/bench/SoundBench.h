#pragma once

#include "bench/Kinds.h"

namespace bench {

// The fight's mix, each sound heard alone through the loopback output as the game sets it up, in dBFS: the player's
// pistol and rifle, a bot's rifle at 10 m, a hit at 3 m, steps by gait and distance (the quietest ground, the
// loudest 50 ms of the step), a round's sting, a button's click, and each map's ambience and the menu's music over
// 150 s, with the strongest repeat of each between 2 s and 120 s (1 would be an exact loop).
//
// Keys: shot_pistol_db, shot_rifle_db, bot_shot_10m_db, hit_3m_db, step_run_2m_db, step_walk_5m_db,
// step_walk_15m_db, step_run_15m_db, sting_db, click_db; for town, market, wind and menu: NAME_rms_db,
// NAME_repeat (the likeness) and NAME_repeat_s (where).
Report measureSound(const Run& run);

} // namespace bench
