/*
 * Builds one MissionObserver for each saved mission still in progress and hangs the set on the
 * match's root object.
 */
#include "rewards/missions/MissionObservers.h"

#include "platform/scene/Object.h"
#include "rewards/missions/DailyMissionsDataClass.h"
#include "state/PlayerSaveData.h"

namespace rewards::missions {

void MissionObservers::observeUnfinishedMissions() {
    // Old observers go first, so a repeated call does not leave two of them counting for one row.
    observers.clear();
    DailyMissionsDataClass* catalogue = DailyMissionsDataClass::instance();
    if (!catalogue) return;
    const auto& entries = state::PlayerSaveData.dailyMissionsList;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const DailyMissionBaseClass* mission = missionOf(entries[row], catalogue->DailyMissionsList);
        if (!mission || rowStateOf(entries[row], *mission) != MissionState::InProgress) continue;
        // Held by pointer, so the address an observer subscribes with stays the same when the
        // vector grows.
        auto& observer = observers.emplace_back(std::make_unique<MissionObserver>(world()));
        // The observer remembers the row number, so the saved list must keep its order while
        // observers live.
        observer->createMissionObserverForDaily(static_cast<int>(row), *catalogue);
    }
}

MissionObservers& startMissionObservers(scene::Object& matchRoot) {
    if (auto* running = matchRoot.get<MissionObservers>()) return *running;
    auto& started = matchRoot.add<MissionObservers>();
    started.observeUnfinishedMissions();
    return started;
}

} // namespace rewards::missions
