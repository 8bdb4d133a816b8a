#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/missions/DailyMissionsCatalogue.h"

#include <string>

namespace menus {
class AdMediationController;
}

// One row of the daily-missions page: the mission's text in its hardness's colour, its three rewards, a progress
// bar, and by its entry's state nothing to press (in progress), a collect button (done) or the collected look with
// the re-roll and its price. Collecting pays only a done, uncollected mission: gold, experience and diamonds, the
// entry marked, the experience multiplier raised, saved, and the amounts flown to the top bar one after another.
// With a rewarded ad to hand, collecting first offers the ad's boost in `BoostMissionPopUpPrefab`.
namespace rewards::missions {

class DailyMissionsController;

class DailyMissionRepresenter : public scene::Behaviour {
public:
    core::Handle<ui::Text> missionDescriptionText, GoldRewardText, ExperienceRewardText, DiamondsRewardText,
        missionProgressTxt, diamondsToGenerateNewMissionTxt;
    core::Handle<ui::Image> ProgressBarFill;
    core::Handle<scene::Object> missionCompletedCheckBox, NotCollectedButton, missionCollectedObj, WhiteMaskObject;
    core::Handle<ui::Button> CollectRewardButton;
    std::string BoostMissionPopUpPrefab;
    core::Handle<scene::Object> weaponsImageHolder, weaponsImage;

    int dailyMissionNumInPlayerSave = 0;
    core::Handle<DailyMissionsController> dailyMissionsControllerInst;
    MissionHardness missionDiff = MissionHardness::Easy;
    int goldRewardInt = 0, experienceRewardInt = 0, diamondsRewardInt = 0;
    int diamondsNumToGenerateNewMission = 0;
    int percentToBoost = 30;
    core::Handle<menus::AdMediationController> AdMediationControllerInst;

    static constexpr float kExperienceEffectDelay = 0.4f, kDiamondsEffectDelay = 0.8f;

    // The colour tag of a hardness, as the mission's text wears it.
    static std::string_view colourTagOf(MissionHardness hardness);
    // The experience multiplier's rise for collecting a mission of that hardness.
    static float multiplierRiseOf(MissionHardness hardness);
    // An amount raised by the boost's percentage, as the popup shows it.
    static int boosted(int amount, int percent);

    void representMission(int dailyMissionNumInSave, DailyMissionsController& dailyMissionsContrInst);
    void collectRewardButtonClicked();
    void collectRewardChoosedFromPopUp();
    void boostRewardChoosedFromPopUp();
    void generateNewMissionButtonClicked();
    void diamondsForNewMissionChanged();
    void callExperienceCollectEffect();
    void callDiamondsCollectEffect();

protected:
    void onStart() override;

private:
    scene::Routine findAdMediation();
    void collect(int gold, int experience, int diamonds);
    void showCollectedLook();
    void showPrice();
    void flashMask();
};

} // namespace rewards::missions
