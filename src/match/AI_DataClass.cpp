/*
 * Keeps one participant's purse, gold and loss streak, and ranks participants by score. The
 * constructor picks the purse from the global game mode, so the mode has to be set before a record
 * is made. Money events enter through addMoney, which books gold under a reason key by way of
 * addGoldCoins and then clamps the new purse. The starting money is stored in the record, and
 * later resets return to it.
 */
#include "match/AI_DataClass.h"

#include "match/LevelData.h"
#include "match/NicknamesDataBase.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <array>

namespace match {
namespace {

using state::GlobalVars;

// The constructor seeds these keys with 0. addGoldCoins books only under keys that exist, so a new
// reason has to be listed here to get its own amount.
constexpr std::array<std::string_view, 8> kGoldReasons{
    "Round", "Time", "Kill", "HeadshotKill", "DeathMatchPlayed", "GunGamePlayed", "DefuseBombPlayed", "HostageRescue"};

// Money and gold of each event; the loss bonus grows with the streak and is worked out apart.
constexpr int kKillMoney = 300;
constexpr int kKillGold = 233;
constexpr int kRoundWonMoney = 2100;
constexpr int kRoundGold = 466;
constexpr int kTimePrizeMoney = 700;
constexpr int kTimePrizeGold = 233;
constexpr int kHeadshotMoney = 500;
constexpr int kHeadshotGold = 321;
constexpr int kBombMoney = 300;
constexpr int kLossBase = 1700;
constexpr int kLossStep = 500;
constexpr int kLongestCountedLossStreak = 5;

} // namespace

AI_DataClass::AI_DataClass() {
    for (const std::string_view reason : kGoldReasons)
        goldCoinsWonAfter.emplace(reason, 0);
    // Tested before the mode, so a single-player DefuseBomb match gets the limit of 32000, not
    // 16000.
    if (GlobalVars.isSinglePlayer) {
        startMoney = 800;
        maxMoney = 32000;
    } else if (GlobalVars.gameModeChoosed == "DefuseBomb") {
        startMoney = 800;
        maxMoney = 16000;
    } else {
        startMoney = 320000;
        maxMoney = 320000;
    }
    _currentMoney = startMoney;
}

void AI_DataClass::createNewAI_Data(int id, int team) {
    ai_ID = id;
    ai_Team = team;
    const auto& names = NicknamesDataBase::nicknamesList();
    ai_Name = names[static_cast<std::size_t>(core::random().range(0, static_cast<int>(names.size())))];
    _currentMoney = startMoney;
    addAiToLevelData();
}

void AI_DataClass::addAiToLevelData() {
    scene::Object* holder = scene::world().findByName("LevelData");
    // weak_from_this yields null for a record that no shared_ptr owns, and addAIData skips null.
    // Such a record, like one made in a scene with no roster, is not listed.
    if (LevelData* roster = holder ? holder->get<LevelData>() : nullptr) roster->addAIData(weak_from_this().lock());
}

// 0 earlier losses pay 1700, 2 pay 2700, and 5 or more pay 4200.
int AI_DataClass::lossBonus(int roundsLostBefore) {
    return kLossBase + kLossStep * std::clamp(roundsLostBefore, 0, kLongestCountedLossStreak);
}

void AI_DataClass::addMoney(InGame_MoneyTypes typeOfMoney) {
    int change = 0;
    switch (typeOfMoney) {
    case InGame_MoneyTypes::Kill:
        change = kKillMoney;
        addGoldCoins(kKillGold, "Kill");
        break;
    case InGame_MoneyTypes::FriendlyKill:
    case InGame_MoneyTypes::HostageKill: change = -kKillMoney; break;
    case InGame_MoneyTypes::HostageRescue:
        change = kKillMoney;
        addGoldCoins(kKillGold, "HostageRescue");
        break;
    case InGame_MoneyTypes::RoundWon:
        change = kRoundWonMoney;
        roundsConsequtiveLoss = 0;
        addGoldCoins(kRoundGold, "Round");
        break;
    case InGame_MoneyTypes::RoundLost:
        // The bonus is read before the streak grows, so the first loss pays 1700 and the second
        // 2200. From the sixth on it stays at 4200, until a won round sets the streak back to 0.
        change = lossBonus(roundsConsequtiveLoss);
        roundsConsequtiveLoss = std::min(roundsConsequtiveLoss + 1, kLongestCountedLossStreak);
        addGoldCoins(kRoundGold, "Round");
        break;
    case InGame_MoneyTypes::_30SecPrize:
        change = kTimePrizeMoney;
        addGoldCoins(kTimePrizeGold, "Time");
        break;
    case InGame_MoneyTypes::HeadshotKill:
        change = kHeadshotMoney;
        addGoldCoins(kHeadshotGold, "HeadshotKill");
        break;
    case InGame_MoneyTypes::BombPlanted:
    case InGame_MoneyTypes::BombDefused: change = kBombMoney; break;
    }
    // Wide enough that a purse near the limit cannot wrap before the clamp.
    const long long money = static_cast<long long>(_currentMoney) + change;
    // With a limit of 32000, a kill at 31900 gives 32200 and is cut to 32000; a friendly kill at
    // 100 gives -200 and is raised to 0.
    if (money > maxMoney)
        _currentMoney = maxMoney;
    else
        _currentMoney = static_cast<int>(std::max(0LL, money));
}

void AI_DataClass::addGoldCoins(int val, std::string_view afterWhat) {
    goldCoinsWon += val;
    // The total above grows even for an unknown reason; only the amount per reason is skipped.
    if (auto entry = goldCoinsWonAfter.find(afterWhat); entry != goldCoinsWonAfter.end()) entry->second += val;
}

void AI_DataClass::addGoldAfterWhatInDict(std::string_view afterWhat, int val) {
    auto entry = goldCoinsWonAfter.find(afterWhat);
    // Unlike addGoldCoins, this creates a missing reason, so total and reason grow together.
    if (entry == goldCoinsWonAfter.end()) entry = goldCoinsWonAfter.emplace(std::string{afterWhat}, 0).first;
    entry->second += val;
    goldCoinsWon += val;
}

int AI_DataClass::getGoldAfterWhatInDict(std::string_view afterWhat) const {
    const auto entry = goldCoinsWonAfter.find(afterWhat);
    return entry == goldCoinsWonAfter.end() ? 0 : entry->second;
}

// Overwrites or creates the reason's amount and leaves the total goldCoinsWon as it is.
void AI_DataClass::resetGoldAfterWhatInDict(std::string_view afterWhat, int val) {
    goldCoinsWonAfter.insert_or_assign(std::string{afterWhat}, val);
}

void AI_DataClass::resetMoney() {
    for (const std::string_view reason : {"Round", "Time", "Kill", "HeadshotKill", "DeathMatchPlayed", "HostageRescue"})
        goldCoinsWonAfter.insert_or_assign(std::string{reason}, 0);
    goldCoinsWon = 0;
    // After resetCashForDefuse this is 800, because that call replaces startMoney too.
    _currentMoney = startMoney;
    roundsConsequtiveLoss = 0;
    GlobalVars.resetGameVarsChangeTeamOnly();
}

void AI_DataClass::resetCashForDefuse() {
    startMoney = _currentMoney = 800;
    maxMoney = 16000;
}

// Deaths matter only when frags are equal: 11 frags with 20 deaths go before 10 with 0, and 10
// with 3 deaths before 10 with 5.
int compareScores(int frags, int deaths, int otherFrags, int otherDeaths) {
    if (frags != otherFrags) return frags > otherFrags ? -1 : 1;
    if (deaths != otherDeaths) return deaths < otherDeaths ? -1 : 1;
    return 0;
}

int AI_DataClass::CompareTo(const AI_DataClass& other) const {
    return compareScores(fragsMade, deathTimes, other.fragsMade, other.deathTimes);
}

} // namespace match
