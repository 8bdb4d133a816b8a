#pragma once

#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"

#include <span>
#include <string>

// The numbers of the profile screens, worked out from the player's state: kills, deaths and games of single-player and
// online play with their ratio, and the progress of the battle-point level. Nothing here changes any state.
namespace settings {

struct PlayerRecord {
    long long kills = 0, deaths = 0, games = 0;
    std::string headshots; // "N/A" where no count is kept.

    // Kills over deaths with two decimals, or "Flawless" below one death.
    std::string ratioText() const;
    // The ratio bar: kills over kills and deaths; 0 of 0 fills nothing.
    float ratioFill() const;
};

struct LevelProgress {
    int level = 0;
    float gained = 0; // Points into this level.
    int needed = 0;   // Points this level takes; 0 where the table is empty.
    float fill = 0;   // 0..1.
};

class PlayerStats {
public:
    static PlayerRecord singlePlayer(const state::StatisticsFields& stats);
    static PlayerRecord online(const state::StatisticsFields& stats);

    // The index shown for level `level` of a table of `length`: max(level, 1) below the length, else the last entry.
    static int levelIndex(int level, std::size_t length);
    // The battle-point level's progress. The sum of the levels below stops at the table's end, and a table without
    // entries gives no progress rather than reading outside it.
    static LevelProgress battlePoints(const state::Blackboard& vars);
    // The prizes of level `index` of the reward table: its list split at "?", empty pieces dropped; none past the
    // table's end.
    static std::vector<std::string> nextLevelRewards(const state::Blackboard& vars, int index);
};

} // namespace settings
