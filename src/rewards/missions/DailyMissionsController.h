#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "rewards/missions/MissionDraws.h"

#include <string>
#include <vector>

namespace menus {
class UpperBarController;
}

// The daily-missions page: one row a saved mission (`PlayerSaveData.dailyMissionsList`, entry i on row i). Each
// time it is shown it waits for the catalogue, mends the stored entries, and has its refresh timer decide between
// showing them and drawing a new set. Draws of a period past the first `dailyMissionsToGenerateFree` cost diamonds,
// doubling. Its reward effects fly the paid gold, diamonds and experience to the top bar.
namespace rewards::missions {

class DailyMissionsDataClass;
class DailyMissionRepresenter;
class DailyMissionsRefreshTimer;

class DailyMissionsController : public scene::Behaviour {
public:
    core::Handle<DailyMissionsDataClass> dailyMissionsDataClassInst;
    core::Handle<scene::Object> dailyMissionsRefreshTimerObj;
    std::vector<core::Handle<DailyMissionRepresenter>> dailyMissionReprenterRows;
    int dailyMissionsToGenerateFree = 6;
    int getNewMissionDiamondsStep = 2;
    std::string EarnItemEffectPrefab;
    core::Handle<menus::UpperBarController> UpperBarControllerInst;
    bool menuOpened = false;

    const DailyMissionsDataClass* getDailyMissionsDataClassInst() const { return dailyMissionsDataClassInst.get(); }
    int getDailyMissionsToGenerateFree() const { return dailyMissionsToGenerateFree; }

    // The catalogue in use; empty until it is found.
    const Catalogue& catalogue() const;

    void loadDailyMissions();
    void refreshTheDailyMissions();
    void generateNewDailyMissions();
    // Whether a re-roll of the row would find a mission, so that it may be charged.
    bool canGenerateNewMission(int numInSaveFile) const;
    int generateNewMission(int numInSaveFile);
    int getPriceToGenerateNewMission() const;
    bool checkIfMissionIsCompletedAndNotCollected(const DailyMissionEntry& missionInfo) const;
    void showNoDiamondsPopUp();

    void collectGoldEffect(int valueToCollect, core::Vec3 positionOfTheEffect);
    void collectDiamondsEffect(int valueToCollect, core::Vec3 positionOfTheEffect);
    void collectExperienceEffect(int valueToCollect, core::Vec3 positionOfTheEffect);

protected:
    void onEnable() override;

private:
    scene::Routine opening();
    scene::Routine untilCatalogue();
    scene::Routine loadWhenFound();
    scene::Routine refreshWhenFound();
    void representTheLoadedDailyMissions();
    void mendStoredEntries();
    void collectEffect(int kind, int valueToCollect, core::Vec3 positionOfTheEffect);
};

} // namespace rewards::missions
