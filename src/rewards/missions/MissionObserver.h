#pragma once

#include "platform/core/Handle.h"
#include "rewards/missions/DailyMissionsCatalogue.h"

#include <string>

namespace scene {
class World;
}

// Moves one saved mission's progress (y of `PlayerSaveData.dailyMissionsList[missionNumInSaveMissionsArr]`) on from
// the statistics store's notifications that its attributes name. At the goal it stops the progress there, shows the
// done notice, turns the menu's badge on and saves; from then on it ignores everything. It listens for as long as it
// lives: the match's observers die with the match (`startMissionObservers`).
namespace rewards::missions {

class DailyMissionsDataClass;

class MissionObserver : public core::Tracked {
public:
    int missionNumInSaveMissionsArr = 0;
    core::Handle<DailyMissionsDataClass> DailyMissionsDataClassInst;
    std::string weaponToMakeTheKills;
    bool killWithHeadshotNeeded = false;
    bool killMadeWithHeadshot = false;
    bool missionAccomplished = false;

    // The world where the done notice appears.
    explicit MissionObserver(scene::World& world) : world_(world) {}

    void createMissionObserverForDaily(int numInSaveArr, DailyMissionsDataClass& dailyMissionsData);
    void addEventsToObserve();

    void TerroristHasBeenKilledEventDispatched() { kill(); }
    void CounterTerroristHasBeenKilledEventDispatched() { kill(); }
    void KillHasBeenMadeWithHeadshotEventDispatched();
    void DiedAsTerroristEventDispatched() { death(); }
    void DiedAsCounterTerroristEventDispatched() { death(); }
    void goldEarnedThisGameEventDispatched(int goldVal);
    void experienceEarnedThisGameEventDispatched(int xpVal) { advance(xpVal); }
    void DeathMatchGameWonEventDispatched() { advance(1); }
    void gameFinishedEventDispatched() { advance(1); }
    void teamGameWonEventDispatched() { advance(1); }

    void removeObservation();

private:
    const DailyMissionBaseClass* mission() const;
    void kill();
    void death();
    void advance(int amount);

    scene::World& world_;
};

} // namespace rewards::missions
