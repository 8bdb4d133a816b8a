/*
 * Registers the first catalogue object created as the one that `instance()` returns, or null while
 * there is none.
 */
#include "rewards/missions/DailyMissionsDataClass.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"

namespace rewards::missions {

namespace {

core::Handle<DailyMissionsDataClass> holder;
const core::ResetOnRestart resetHolder{[] { holder = nullptr; }};

} // namespace

DailyMissionsDataClass* DailyMissionsDataClass::instance() { return holder.get(); }

void DailyMissionsDataClass::onCreate() {
    if (holder && holder.get() != this) {
        destroyBehaviourNow();
        return;
    }
    holder = this;
    object().root().keepAcrossScenes();
    if (DailyMissionsList.empty()) DailyMissionsList = loadDailyMissionsCatalogue(catalogueFile);
}

void DailyMissionsDataClass::onDestroy() {
    // Only the registered holder clears the pointer, so destroying a second one leaves the first
    // in place.
    if (holder.get() == this) holder = nullptr;
}

} // namespace rewards::missions
