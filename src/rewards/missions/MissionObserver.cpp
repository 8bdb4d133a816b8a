/*
 * Turns game events into progress on one row of the saved daily missions. The mission's attributes
 * decide which events are subscribed to: kills pass a headshot and a weapon filter, deaths reset
 * the count, and the rest add to it directly. Every gain goes through advance, which compares the
 * row with the mission's goal and ends the observation through removeObservation.
 * createMissionObserverForDaily has to run first, because it sets the row and the catalogue from
 * which the mission is looked up.
 */
#include "rewards/missions/MissionObserver.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "rewards/missions/DailyMissionsDataClass.h"
#include "rewards/missions/MissionCompletedPopUpController.h"
#include "state/GlobalVars.h"

namespace rewards::missions {

namespace {

using state::PlayerSaveData;

// Gives null for a row outside the list, so callers test the pointer and not the index. The
// pointer leads into the saved list itself: writing through it changes the save data, and it must
// not be kept across a change in the list's size.
state::DailyMissionEntry* entryAt(int number) {
    auto& entries = PlayerSaveData.dailyMissionsList;
    if (number < 0 || static_cast<std::size_t>(number) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(number)];
}

} // namespace

void MissionObserver::createMissionObserverForDaily(int numInSaveArr, DailyMissionsDataClass& dailyMissionsData) {
    // Row and catalogue are set before subscribing, since addEventsToObserve finds its mission
    // through them and subscribes to nothing without one.
    missionNumInSaveMissionsArr = numInSaveArr;
    DailyMissionsDataClassInst = &dailyMissionsData;
    addEventsToObserve();
}

const DailyMissionBaseClass* MissionObserver::mission() const {
    const state::DailyMissionEntry* entry = entryAt(missionNumInSaveMissionsArr);
    if (!entry || !DailyMissionsDataClassInst) return nullptr;
    return missionOf(*entry, DailyMissionsDataClassInst->DailyMissionsList);
}

void MissionObserver::addEventsToObserve() {
    const DailyMissionBaseClass* observed = mission();
    if (!observed) return;
    // A copy, so the loop does not depend on the catalogue's own vector while handlers are being
    // registered.
    const std::vector<MissionAttribute> attributes = observed->missionAttributes;
    auto& store = PlayerSaveData;
    using Self = MissionObserver;
    for (const MissionAttribute& attribute : attributes) {
        switch (attribute.attributeType) {
        case AttributeForTheMission::killTerrorists:
            store.MP_TerroristHasBeenKilled.subscribe(this, &Self::TerroristHasBeenKilledEventDispatched);
            break;
        case AttributeForTheMission::killCounterTerrorists:
            store.MP_CounterTerroristHasBeenKilled.subscribe(this, &Self::CounterTerroristHasBeenKilledEventDispatched);
            break;
        // Both events lead to the same kill(), so victims of either side add to one count.
        case AttributeForTheMission::killEnemies:
            store.MP_TerroristHasBeenKilled.subscribe(this, &Self::TerroristHasBeenKilledEventDispatched);
            store.MP_CounterTerroristHasBeenKilled.subscribe(this, &Self::CounterTerroristHasBeenKilledEventDispatched);
            break;
        // Only a filter: it subscribes to nothing, so a kill attribute must stand beside it for
        // anything to be counted. If several weapons are listed, the last one holds.
        case AttributeForTheMission::killWithWeapon: weaponToMakeTheKills = attribute.attributeProperty; break;
        case AttributeForTheMission::killWithHeadshot:
            killWithHeadshotNeeded = true;
            store.MP_KillHasBeenMadeWithHeadshot.subscribe(this, &Self::KillHasBeenMadeWithHeadshotEventDispatched);
            break;
        case AttributeForTheMission::noDying:
            store.MP_DiedAsTerrorist.subscribe(this, &Self::DiedAsTerroristEventDispatched);
            store.MP_DiedAsCounterTerrorist.subscribe(this, &Self::DiedAsCounterTerroristEventDispatched);
            break;
        case AttributeForTheMission::winTheGame:
            store.MP_DeathMatchGameWonEvent.subscribe(this, &Self::DeathMatchGameWonEventDispatched);
            break;
        case AttributeForTheMission::earnGold:
            store.goldEarnedThisGameEvent.subscribe(this, &Self::goldEarnedThisGameEventDispatched);
            break;
        case AttributeForTheMission::earnExperience:
            store.experienceEarnedThisGameEvent.subscribe(this, &Self::experienceEarnedThisGameEventDispatched);
            break;
        case AttributeForTheMission::gameFinished:
            store.gameFinishedEvent.subscribe(this, &Self::gameFinishedEventDispatched);
            break;
        default: break;
        }
    }
}

// Marks the headshot without counting it. The kill notification that follows uses the mark up, so
// the headshot has to be announced before its kill.
void MissionObserver::KillHasBeenMadeWithHeadshotEventDispatched() {
    if (missionAccomplished) return;
    killMadeWithHeadshot = true;
}

void MissionObserver::goldEarnedThisGameEventDispatched(int goldVal) {
    // advance has the same check; this one also keeps the log quiet once the mission is done.
    if (missionAccomplished) return;
    core::logWarning("goldEarnedThisGameEventDispatched = {}", goldVal);
    advance(goldVal);
}

void MissionObserver::kill() {
    if (missionAccomplished) return;
    if (killWithHeadshotNeeded) {
        if (!killMadeWithHeadshot) return;
        // Cleared before the weapon check, so a headshot with the wrong weapon cannot lend its
        // mark to a later kill.
        killMadeWithHeadshot = false;
    }
    // An empty name means any weapon counts; otherwise the weapon held when the notification
    // arrives is compared.
    if (!weaponToMakeTheKills.empty() && weaponToMakeTheKills != PlayerSaveData.playerCurrentWeapon.get()) return;
    advance(1);
}

void MissionObserver::death() {
    if (missionAccomplished) return;
    // A death takes the row back to zero, but only until the goal is reached; a finished row keeps
    // its value.
    if (state::DailyMissionEntry* entry = entryAt(missionNumInSaveMissionsArr)) entry->y = 0;
}

void MissionObserver::advance(int amount) {
    if (missionAccomplished) return;
    state::DailyMissionEntry* entry = entryAt(missionNumInSaveMissionsArr);
    const DailyMissionBaseClass* observed = mission();
    if (!entry || !observed) return;
    entry->y += static_cast<float>(amount);
    // Below the goal the new value simply stays in the row. With a goal of 10 and 8 in the row,
    // earning 5 gives 13, which passes this test and is then cut back to 10.
    if (static_cast<int>(entry->y) < observed->valueToCompleteMission) return;
    entry->y = static_cast<float>(observed->valueToCompleteMission);
    removeObservation();
}

void MissionObserver::removeObservation() {
    const DailyMissionBaseClass* observed = mission();
    if (auto* notice = world_.instantiate<MissionCompletedPopUpController>(kMissionsCompleteSmallPopUp)) {
        if (notice->missionDescriptionText && observed)
            notice->missionDescriptionText->setText(observed->aimOfTheMission);
    }
    // The subscriptions stay in place; this flag is what makes later events return early, so a
    // finished mission is neither reset by a death nor announced twice.
    missionAccomplished = true;
    PlayerSaveData.dailyMissionsShowNotify = true;
    state::GlobalVars.SaveGameData();
}

} // namespace rewards::missions
