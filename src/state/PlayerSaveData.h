#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "state/Property.h"

#include <string>
#include <vector>

namespace state {

// One saved daily mission: x the catalogue index, y the progress, z 1 once its reward was collected.
using DailyMissionEntry = core::Vec3;

class Statistics;
Statistics& statisticsStore();

// The store's notifications, raised when a counter changes.
struct StatisticsEvents {
    core::Event<const std::string&> PlayerCurrentWeaponChanged;
    core::Event<> TerroristHasBeenKilled, MP_TerroristHasBeenKilled, CounterTerroristHasBeenKilled,
        MP_CounterTerroristHasBeenKilled, MP_FFAHasBeenKilled, MP_KillHasBeenMadeWithHeadshot, DiedAsTerrorist,
        MP_DiedAsTerrorist, DiedAsCounterTerrorist, MP_DiedAsCounterTerrorist, MP_DiedAsFFA, MP_DefuseBombGameWonEvent,
        MP_GunGameWonEvent, MP_DeathMatchGameWonEvent, MP_DeathMatchGameDrawEvent, teamGameWonEvent, gameFinishedEvent,
        dailyMissionsGeneratedNumHasChanged, GamePlaySettingsChangedEvent;
    core::Event<int> goldEarnedThisGameEvent, experienceEarnedThisGameEvent;

};

// Counters whose assignment raises an event of the store.
struct StatisticsStores {
    template <core::Event<> StatisticsEvents::*Raised>
    static void raising(int& stored, int value);
    template <core::Event<int> StatisticsEvents::*Raised>
    static void raisingValue(int& stored, int value);
    template <core::Event<> StatisticsEvents::*Raised>
    static void scoringKill(int& stored, int value);
    template <core::Event<> StatisticsEvents::*Raised>
    static void onlineKill(int& stored, int value);
    static void storeWeaponName(std::string& stored, std::string value);
    static void silent(int& stored, int value) { stored = value; }
};

// The player's lifetime statistics, the weapon in hand and the daily missions' saved fields. Counters written as
// properties raise their event; the plain ones change silently. The save and load of the game state write and read
// them (`SaveStatisticsData`, `LoadStatisticsData`); loading raises nothing. Main thread only.
struct StatisticsFields {
    template <core::Event<> StatisticsEvents::*E>
    using Counter = Property<int, &StatisticsStores::raising<E>>;

    Property<std::string, &StatisticsStores::storeWeaponName> playerCurrentWeapon{"NoName"};
    Property<int, &StatisticsStores::scoringKill<&StatisticsEvents::TerroristHasBeenKilled>> TerroristsKilled;
    Property<int, &StatisticsStores::onlineKill<&StatisticsEvents::MP_TerroristHasBeenKilled>> MP_TerroristsKilled;
    Property<int, &StatisticsStores::scoringKill<&StatisticsEvents::CounterTerroristHasBeenKilled>> CounterTerroristsKilled;
    Property<int, &StatisticsStores::onlineKill<&StatisticsEvents::MP_CounterTerroristHasBeenKilled>>
        MP_CounterTerroristsKilled;
    Property<int, &StatisticsStores::onlineKill<&StatisticsEvents::MP_FFAHasBeenKilled>> MP_FFAKilled;
    Property<int, &StatisticsStores::silent> KillsWithHeadshot;
    Counter<&StatisticsEvents::MP_KillHasBeenMadeWithHeadshot> MP_KillsWithHeadshot;
    Counter<&StatisticsEvents::DiedAsTerrorist> DeathsAsTerrorist;
    Counter<&StatisticsEvents::MP_DiedAsTerrorist> MP_DeathsAsTerrorist;
    Counter<&StatisticsEvents::DiedAsCounterTerrorist> DeathsAsCounterTerrorist;
    Counter<&StatisticsEvents::MP_DiedAsCounterTerrorist> MP_DeathsAsCounterTerrorist;
    Counter<&StatisticsEvents::MP_DiedAsFFA> MP_DeathsAsFFA;
    int DeathMatchGamesPlayed = 0;
    int MP_DeathMatchGamesPlayed = 0;
    int TeamGamesPlayed = 0;
    int MP_DefuseBombGamesPlayed = 0;
    int MP_GunGamesPlayed = 0;
    Counter<&StatisticsEvents::MP_DefuseBombGameWonEvent> MP_DefuseBombGamesWon;
    Counter<&StatisticsEvents::MP_GunGameWonEvent> MP_GunGamesWon;
    Counter<&StatisticsEvents::MP_DeathMatchGameWonEvent> MP_DeathMatchGamesWon;
    Counter<&StatisticsEvents::MP_DeathMatchGameDrawEvent> MP_DeathMatchGamesDraw;
    Counter<&StatisticsEvents::teamGameWonEvent> TeamGamesWon;
    int GamesPlayedEasyMode = 0;
    int GamesPlayedMediumMode = 0;
    int GamesPlayedHardMode = 0;
    int GamesPlayedAsTerrorist = 0;
    int GamesPlayedAsCounterTerrorist = 0;
    int MP_GamesPlayedAsTerrorist = 0;
    int MP_GamesPlayedAsCounterTerrorist = 0;
    Property<int, &StatisticsStores::raisingValue<&StatisticsEvents::goldEarnedThisGameEvent>> goldEarnedThisGame;
    Property<int, &StatisticsStores::raisingValue<&StatisticsEvents::experienceEarnedThisGameEvent>>
        experienceEarnedThisGame;
    std::string dailyMissionsTimerLastTime;
    std::vector<DailyMissionEntry> dailyMissionsList;
    Counter<&StatisticsEvents::dailyMissionsGeneratedNumHasChanged> dailyMissionsGeneratedNum;
    bool dailyMissionsShowNotify = false;
};

class Statistics : public StatisticsEvents, public StatisticsFields {
public:
    // Restore counts from a saved copy: no battle points, no weapon kill, no event.
    void TerroristsKilled_SetFromCloud(int val) { TerroristsKilled.raw() = val; }
    void MP_TerroristsKilled_SetFromCloud(int val) { MP_TerroristsKilled.raw() = val; }
    void CounterTerroristsKilled_SetFromCloud(int val) { CounterTerroristsKilled.raw() = val; }
    void MP_CounterTerroristsKilled_SetFromCloud(int val) { MP_CounterTerroristsKilled.raw() = val; }
    void MP_FFAKilled_SetFromCloud(int val) { MP_FFAKilled.raw() = val; }

    // Credits an online kill to the weapon in hand, the leaderboard and the battle points.
    void killIsMadeEventDispatched();
    void gameHasFinished() { gameFinishedEvent.raise(); }

    // Drops the match-bound listeners when the player changes side, if anyone listens for that change.
    void GamePlaySettingsChanged();

    // Drops the match-bound listeners when the kept match objects are torn down.
    void GamePlayObjectsDeleted();

    void SaveStatisticsData();
    void LoadStatisticsData();

    // Back to the state of a new process, listeners dropped.
    void reset();

private:
    void clearMatchListeners();
};

// The one statistics store of the game.
inline Statistics PlayerSaveData;

inline Statistics& statisticsStore() { return PlayerSaveData; }

template <core::Event<> StatisticsEvents::*Raised>
void StatisticsStores::raising(int& stored, int value) {
    stored = value;
    (statisticsStore().*Raised).raise();
}

template <core::Event<int> StatisticsEvents::*Raised>
void StatisticsStores::raisingValue(int& stored, int value) {
    stored = value;
    (statisticsStore().*Raised).raise(value);
}

void addBattlePointsOfWeaponInHand();

template <core::Event<> StatisticsEvents::*Raised>
void StatisticsStores::scoringKill(int& stored, int value) {
    stored = value;
    addBattlePointsOfWeaponInHand();
    (statisticsStore().*Raised).raise();
}

template <core::Event<> StatisticsEvents::*Raised>
void StatisticsStores::onlineKill(int& stored, int value) {
    stored = value;
    statisticsStore().killIsMadeEventDispatched();
    (statisticsStore().*Raised).raise();
}

} // namespace state
