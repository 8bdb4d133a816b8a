#pragma once

#include "match/InGame_MoneyTypes.h"

#include <map>
#include <memory>
#include <string>

// One participant of a match, the player or a bot: its name, frags, deaths, in-match money, number and team, the gold
// it earned in this match and the weapon it holds. It is also one scoreboard row. The roster (`LevelData`) holds the
// records for the whole match; participant components and the bots' clean-up hold the same records, never copies.
//
// Money is whole dollars of in-match money; gold is the wallet's coins, earned per reason key and paid out only by the
// final scoreboard. Records live in shared pointers, so that the roster, the participants and the clean-up share one.
namespace match {

// Scoreboard order: more frags first, then fewer deaths. Below 0 when the first score goes first, 0 when equal.
int compareScores(int frags, int deaths, int otherFrags, int otherDeaths);

class AI_DataClass : public std::enable_shared_from_this<AI_DataClass> {
public:
    // A single-player record starts with 800 money of at most 32000; online modes have their own purse.
    AI_DataClass();

    std::string ai_Name;
    int fragsMade = 0;
    int deathTimes = 0;
    int startMoney = 0;
    int ai_ID = 0;
    int ai_Team = 1; // 1 counter-terrorists ("Team1"), 2 terrorists ("Team2").
    int goldCoinsWon = 0;
    std::map<std::string, int, std::less<>> goldCoinsWonAfter;
    std::string currentWeaponName = "Glock";
    int maxMoney = 0;
    int roundsConsequtiveLoss = 0;

    // Plain access: the setter does not clamp; `addMoney` does.
    int currentMoney() const { return _currentMoney; }
    void setCurrentMoney(int money) { _currentMoney = money; }

    // A new bot's record: its number and team, a random name, the starting money, and its place in the roster.
    void createNewAI_Data(int id, int team);
    void addAiToLevelData();

    // Turns one money event into money (kept within 0 and `maxMoney`), gold and the loss streak.
    void addMoney(InGame_MoneyTypes typeOfMoney);

    void addGoldCoins(int val, std::string_view afterWhat);
    void addGoldAfterWhatInDict(std::string_view afterWhat, int val);
    int getGoldAfterWhatInDict(std::string_view afterWhat) const;
    void resetGoldAfterWhatInDict(std::string_view afterWhat, int val);
    void resetMoney();
    void resetCashForDefuse();

    // Scoreboard order within a team: more frags first, then fewer deaths.
    int CompareTo(const AI_DataClass& other) const;

    // The money a loss pays after that many lost rounds in a row.
    static int lossBonus(int roundsLostBefore);

private:
    int _currentMoney = 0;
};

} // namespace match
