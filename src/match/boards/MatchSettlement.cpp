/*
 * Finds, pays and ranks the records of a roster; the pointers it hands out are borrowed from the
 * roster's list and must not outlive it.
 */
#include "match/boards/MatchSettlement.h"

#include "match/AI_DataClass.h"
#include "match/LevelData.h"
#include "state/GlobalVars.h"

#include <algorithm>

namespace match {

using state::GlobalVars;

AI_DataClass* MatchSettlement::playerRecord(const LevelData& roster) {
    for (const auto& record : roster.playersList)
        if (record->ai_ID == GlobalVars.playerID_thisGame) return record.get();
    return nullptr;
}

bool MatchSettlement::payGold(LevelData& roster) {
    if (roster.goldPaid) return false;
    // Marked before paying and even when no record belongs to the player; in that case nothing is
    // added, yet the game is saved and later calls return false.
    roster.goldPaid = true;
    GlobalVars.doubleInGameMoney = false;
    GlobalVars.trippleSinglePlayerExperience = false;
    if (const AI_DataClass* player = playerRecord(roster))
        GlobalVars.goldCurrencyCurrent = state::changedCount(GlobalVars.goldCurrencyCurrent, player->goldCoinsWon);
    GlobalVars.SaveGameData();
    return true;
}

void MatchSettlement::splitAndRank(const LevelData& roster, std::vector<AI_DataClass*>& team1,
                                   std::vector<AI_DataClass*>& team2) {
    team1.clear();
    team2.clear();
    for (const auto& record : roster.playersList)
        (record->ai_Team == 1 ? team1 : team2).push_back(record.get());
    const auto better = [](const AI_DataClass* a, const AI_DataClass* b) { return a->CompareTo(*b) < 0; };
    // A stable sort keeps equal scores in roster order, so tied rows do not trade places between
    // refreshes.
    std::ranges::stable_sort(team1, better);
    std::ranges::stable_sort(team2, better);
}

} // namespace match
