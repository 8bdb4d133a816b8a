#pragma once

#include "platform/scene/Behaviour.h"
#include "rewards/missions/MissionDraws.h"

// The daily-mission catalogue of the running game, read when it is created and kept across scenes; a second holder
// destroys itself. The panel waits for it and the observers of a match read it.
namespace rewards::missions {

class DailyMissionsDataClass : public scene::Behaviour {
public:
    Catalogue DailyMissionsList;
    std::string catalogueFile{kDailyMissionsFile}; // Set before the object is first active.

    static DailyMissionsDataClass* instance();

protected:
    void onCreate() override;
    void onDestroy() override;
};

} // namespace rewards::missions
