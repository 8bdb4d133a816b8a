/*
 * Moves the lifetime statistics between memory and the stored settings, and decides which
 * listeners of their events are dropped when. Two tables pair a stored key with an accessor for
 * its counter; the save and the load walk the same tables, so a row added there serves both
 * directions. An online kill arrives from the counter's assignment through
 * `killIsMadeEventDispatched`, which passes it to the weapon, the leaderboard and the battle
 * points. Listeners fall into two groups: the match-bound ones, cleared together, and the rest,
 * which `reset` drops as well.
 */
#include "state/PlayerSaveData.h"

#include "platform/storage/PackedSettingsStore.h"
#include "state/GlobalVars.h"

namespace state {
namespace {

using Counter = int& (*)(Statistics&);

// The accessor returns a reference, so one function serves both the save, which reads, and the
// load, which writes. Property counters hand out `raw()`: a plain assignment while loading would
// add battle points for `TerroristsKilled` and raise its event.
struct StatisticsKey {
    std::string_view key;
    Counter counter;
};

// In the stored order; the daily missions' two keys stand between the single-player and the online counters.
const StatisticsKey kSinglePlayerKeys[] = {
    {"TerroristsKilled", [](Statistics& s) -> int& { return s.TerroristsKilled.raw(); }},
    {"CounterTerroristsKilled", [](Statistics& s) -> int& { return s.CounterTerroristsKilled.raw(); }},
    {"DeathsAsTerrorist", [](Statistics& s) -> int& { return s.DeathsAsTerrorist.raw(); }},
    {"DeathsAsCounterTerrorist", [](Statistics& s) -> int& { return s.DeathsAsCounterTerrorist.raw(); }},
    {"DeathMatchGamesPlayed", [](Statistics& s) -> int& { return s.DeathMatchGamesPlayed; }},
    {"TeamGamesPlayed", [](Statistics& s) -> int& { return s.TeamGamesPlayed; }},
    {"TeamGamesWon", [](Statistics& s) -> int& { return s.TeamGamesWon.raw(); }},
    {"GamesPlayedEasyMode", [](Statistics& s) -> int& { return s.GamesPlayedEasyMode; }},
    {"GamesPlayedMediumMode", [](Statistics& s) -> int& { return s.GamesPlayedMediumMode; }},
    {"GamesPlayedHardMode", [](Statistics& s) -> int& { return s.GamesPlayedHardMode; }},
    {"GamesPlayedAsTerrorist", [](Statistics& s) -> int& { return s.GamesPlayedAsTerrorist; }},
    {"GamesPlayedAsCounterTerrorist", [](Statistics& s) -> int& { return s.GamesPlayedAsCounterTerrorist; }},
};

// Some keys differ from their member: `MP_DeathMatchGameWon` stores `MP_DeathMatchGamesWon`. The
// key is what earlier saves hold, so renaming it to match would leave their value unread.
const StatisticsKey kOnlineKeys[] = {
    {"dailyMissionsGeneratedNum", [](Statistics& s) -> int& { return s.dailyMissionsGeneratedNum.raw(); }},
    {"MP_TerroristsKilled", [](Statistics& s) -> int& { return s.MP_TerroristsKilled.raw(); }},
    {"MP_CounterTerroristsKilled", [](Statistics& s) -> int& { return s.MP_CounterTerroristsKilled.raw(); }},
    {"MP_FFAKilled", [](Statistics& s) -> int& { return s.MP_FFAKilled.raw(); }},
    {"MP_DeathsAsTerrorist", [](Statistics& s) -> int& { return s.MP_DeathsAsTerrorist.raw(); }},
    {"MP_DeathsAsCounterTerrorist", [](Statistics& s) -> int& { return s.MP_DeathsAsCounterTerrorist.raw(); }},
    {"MP_DeathsAsFFA", [](Statistics& s) -> int& { return s.MP_DeathsAsFFA.raw(); }},
    {"MP_KillsWithHeadshot", [](Statistics& s) -> int& { return s.MP_KillsWithHeadshot.raw(); }},
    {"MP_GamesPlayedAsTerrorist", [](Statistics& s) -> int& { return s.MP_GamesPlayedAsTerrorist; }},
    {"MP_GamesPlayedAsCounterTerrorist", [](Statistics& s) -> int& { return s.MP_GamesPlayedAsCounterTerrorist; }},
    {"MP_DeathMatchGamesPlayed", [](Statistics& s) -> int& { return s.MP_DeathMatchGamesPlayed; }},
    {"MP_DeathMatchGameWon", [](Statistics& s) -> int& { return s.MP_DeathMatchGamesWon.raw(); }},
    {"MP_DeathMatchGameDraw", [](Statistics& s) -> int& { return s.MP_DeathMatchGamesDraw.raw(); }},
    {"MP_DefuseBombGamesPlayed", [](Statistics& s) -> int& { return s.MP_DefuseBombGamesPlayed; }},
    {"MP_DefuseBombGamesWon", [](Statistics& s) -> int& { return s.MP_DefuseBombGamesWon.raw(); }},
    {"MP_GunGamesPlayed", [](Statistics& s) -> int& { return s.MP_GunGamesPlayed; }},
    {"MP_GunGamesWon", [](Statistics& s) -> int& { return s.MP_GunGamesWon.raw(); }},
};

constexpr std::string_view kMissionsTimerKey = "MP_dailyMissionsTimerLastTime";
constexpr std::string_view kMissionsKey = "MP_dailyMissionsArr";

} // namespace

// Assigning the name already held raises nothing, unlike the counters, which raise on each
// assignment. The new name is stored before the event, so a listener that reads the field sees it.
void StatisticsStores::storeWeaponName(std::string& stored, std::string value) {
    if (stored == value) return;
    stored = std::move(value);
    statisticsStore().PlayerCurrentWeaponChanged.raise(stored);
}

// Runs after the new count is stored and before the counter's own event, so its listeners find the
// battle points already added. Without a weapon record or a live store only the weapon's credit is
// skipped.
void Statistics::killIsMadeEventDispatched() {
    if (!GlobalVars.currentWeaponURL.empty() && GlobalVars.ownedWeaponsStore)
        GlobalVars.ownedWeaponsStore->creditKill(GlobalVars.currentWeaponURL);
    GlobalVars.addKillsLeaderboard();
    addBattlePointsOfWeaponInHand();
}

// The gold and experience events carry an int, so they cannot stand in the lists of
// `core::Event<>` pointers and are cleared between them.
void Statistics::clearMatchListeners() {
    for (core::Event<>* event :
         {&TerroristHasBeenKilled, &CounterTerroristHasBeenKilled, &MP_TerroristHasBeenKilled,
          &MP_CounterTerroristHasBeenKilled, &MP_KillHasBeenMadeWithHeadshot, &DiedAsTerrorist,
          &DiedAsCounterTerrorist, &dailyMissionsGeneratedNumHasChanged, &gameFinishedEvent})
        event->clear();
    experienceEarnedThisGameEvent.clear();
    goldEarnedThisGameEvent.clear();
    for (core::Event<>* event : {&teamGameWonEvent, &MP_DiedAsTerrorist, &MP_DiedAsCounterTerrorist,
                                 &MP_DeathMatchGameWonEvent, &MP_DeathMatchGameDrawEvent})
        event->clear();
}

// Without a subscriber nothing happens, and the match listeners stay too. The event is raised
// after the clearing, so a match listener attached in response to it survives.
void Statistics::GamePlaySettingsChanged() {
    if (!GamePlaySettingsChangedEvent.hasSubscribers()) return;
    clearMatchListeners();
    GamePlaySettingsChangedEvent.raise();
}

// The settings event goes as well, so a later `GamePlaySettingsChanged` returns at once until
// someone subscribes again.
void Statistics::GamePlayObjectsDeleted() {
    GamePlaySettingsChangedEvent.clear();
    clearMatchListeners();
}

// Only what is written here comes back in `LoadStatisticsData`; a new counter needs a row in one
// of the tables.
void Statistics::SaveStatisticsData() {
    storage::StoredSettings& settings = storage::settings();
    for (const auto& [key, counter] : kSinglePlayerKeys)
        settings.setInt(key, counter(*this));
    settings.setText(kMissionsTimerKey, dailyMissionsTimerLastTime);
    storage::PackedSettingsStore{settings}.setVector3Array(kMissionsKey, dailyMissionsList);
    for (const auto& [key, counter] : kOnlineKeys)
        settings.setInt(key, counter(*this));
}

void Statistics::LoadStatisticsData() {
    const storage::StoredSettings& settings = storage::settings();
    for (const auto& [key, counter] : kSinglePlayerKeys)
        counter(*this) = settings.getInt(key);
    dailyMissionsTimerLastTime = settings.getText(kMissionsTimerKey);
    dailyMissionsList = storage::PackedSettingsStore{storage::settings()}.getVector3Array(kMissionsKey);
    for (const auto& [key, counter] : kOnlineKeys)
        counter(*this) = settings.getInt(key);
}

void Statistics::reset() {
    // Assigns the fields part alone, leaving the events in place. Property's copy assignment
    // copies the value without going through its store function, so this raises nothing, and the
    // weapon name returns to "NoName".
    static_cast<StatisticsFields&>(*this) = StatisticsFields{};
    clearMatchListeners();
    // These and the weapon event below are the ones `clearMatchListeners` leaves attached;
    // together the two lists cover every event of the store.
    for (core::Event<>* event : {&MP_FFAHasBeenKilled, &MP_DiedAsFFA, &MP_DefuseBombGameWonEvent, &MP_GunGameWonEvent,
                                 &GamePlaySettingsChangedEvent})
        event->clear();
    PlayerCurrentWeaponChanged.clear();
}

} // namespace state
