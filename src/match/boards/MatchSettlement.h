#pragma once

#include <vector>

// The settling of a finished match, shared by the screens that end it: the gold that the player's record earned goes
// into the wallet, once per match, whichever of the final board and the statistics screen runs it, and then the game
// is saved.
namespace match {

class AI_DataClass;
class LevelData;

struct MatchSettlement {
    // The player's record is the one whose number is `GlobalVars.playerID_thisGame`; false when it was paid before.
    static bool payGold(LevelData& roster);

    // The local player's record in the roster, or null.
    static AI_DataClass* playerRecord(const LevelData& roster);

    // Records of team 1 and of the other team, each in roster order, sorted best first.
    static void splitAndRank(const LevelData& roster, std::vector<AI_DataClass*>& team1,
                             std::vector<AI_DataClass*>& team2);
};

} // namespace match
