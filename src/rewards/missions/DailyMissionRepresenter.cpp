/*
 * Draws one daily mission's row from its saved entry and the catalogue, pays its reward and swaps
 * a collected mission for a new one. representMission copies the rewards into fields, which the
 * collect button, the boost popup and the delayed effects read later. Both the plain and the
 * boosted way of collecting end in collect, which checks the saved entry again before it pays. A
 * row in the collected look listens for price changes until its mission is replaced.
 */
#include "rewards/missions/DailyMissionRepresenter.h"

#include "localization/LocalizationDataDictionary.h"
#include "menus/AdMediationController.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/scene/World.h"
#include "rewards/missions/DailyMissionsController.h"
#include "rewards/missions/MissionCollectBoostPopUpController.h"
#include "state/GlobalVars.h"

namespace rewards::missions {

namespace {

using state::GlobalVars;
using state::PlayerSaveData;

// Like setText below, it skips an unset handle, so a row template may leave out any of these
// parts.
void show(const core::Handle<scene::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(const core::Handle<ui::Text>& text, std::string_view value) {
    if (text) text->setText(value);
}

} // namespace

// Opens a colour tag that the caller has to close, as representMission does. The return after the
// switch covers a value outside the enum and treats it as Easy.
std::string_view DailyMissionRepresenter::colourTagOf(MissionHardness hardness) {
    switch (hardness) {
    case MissionHardness::Easy: return "<color=#00FF21FF>";
    case MissionHardness::Medium: return "<color=#FFCD00FF>";
    case MissionHardness::Hard: return "<color=#FF5252FF>";
    }
    return "<color=#00FF21FF>";
}

float DailyMissionRepresenter::multiplierRiseOf(MissionHardness hardness) {
    switch (hardness) {
    case MissionHardness::Easy: return 0.05f;
    case MissionHardness::Medium: return 0.15f;
    case MissionHardness::Hard: return 0.25f;
    }
    return 0.05f;
}

// The share is cut to a whole number before it is added: 30 percent of 55 is 16.5, so 16 is added
// and the result is 71.
int DailyMissionRepresenter::boosted(int amount, int percent) {
    const float share = static_cast<float>(percent) / 100;
    return state::saturatingAdd(amount, static_cast<int>(share * static_cast<float>(amount)));
}

void DailyMissionRepresenter::onStart() { startRoutine(findAdMediation()); }

// Looks once a frame until the ad controller exists, since it may appear after this row does.
// Until then the handle is empty and collecting pays at once, without the boost offer.
scene::Routine DailyMissionRepresenter::findAdMediation() {
    while (!AdMediationControllerInst) {
        AdMediationControllerInst = menus::AdMediationController::instance;
        if (!AdMediationControllerInst) co_await scene::nextFrame();
    }
}

// Hiding the mask first makes the second call a real activation even when the mask is already
// shown.
void DailyMissionRepresenter::flashMask() {
    show(WhiteMaskObject, false);
    show(WhiteMaskObject, true);
}

void DailyMissionRepresenter::showPrice() {
    if (!dailyMissionsControllerInst) return;
    // The price is kept as well as shown, because generateNewMissionButtonClicked charges this
    // field: the player pays the number on the button.
    diamondsNumToGenerateNewMission = dailyMissionsControllerInst->getPriceToGenerateNewMission();
    setText(diamondsToGenerateNewMissionTxt, diamondsNumToGenerateNewMission == 0
                                                 ? std::string{"Free"}
                                                 : std::to_string(diamondsNumToGenerateNewMission));
}

void DailyMissionRepresenter::showCollectedLook() {
    // Both representMission and collect lead here, so the look may be applied twice to one row.
    // Unsubscribing first keeps it at one subscription, and so at one flash for each price change.
    PlayerSaveData.dailyMissionsGeneratedNumHasChanged.unsubscribe(
        this, &DailyMissionRepresenter::diamondsForNewMissionChanged);
    PlayerSaveData.dailyMissionsGeneratedNumHasChanged.subscribe(
        this, &DailyMissionRepresenter::diamondsForNewMissionChanged);
    show(missionCompletedCheckBox, true);
    show(NotCollectedButton, false);
    if (CollectRewardButton) {
        CollectRewardButton->setInteractable(false);
        CollectRewardButton->object().setActive(false);
    }
    show(missionCollectedObj, true);
    showPrice();
}

void DailyMissionRepresenter::representMission(int dailyMissionNumInSave,
                                               DailyMissionsController& dailyMissionsContrInst) {
    dailyMissionNumInPlayerSave = dailyMissionNumInSave;
    dailyMissionsControllerInst = &dailyMissionsContrInst;
    const auto& entries = PlayerSaveData.dailyMissionsList;
    // The row number and controller are stored by now, but with a bad index, or an entry that has
    // no mission in the catalogue, the row keeps its earlier look. The later button handlers
    // repeat both checks for that reason.
    if (dailyMissionNumInSave < 0 || static_cast<std::size_t>(dailyMissionNumInSave) >= entries.size()) return;
    const DailyMissionEntry entry = entries[static_cast<std::size_t>(dailyMissionNumInSave)];
    const DailyMissionBaseClass* mission = missionOf(entry, dailyMissionsContrInst.catalogue());
    if (!mission) return;

    missionDiff = mission->hardnessOfTheMission;
    setText(missionDescriptionText,
            fmt::format("{}{}</color>", colourTagOf(missionDiff),
                        localization::LocalizationDataDictionary::GetLocalizedText(mission->aimOfTheMission)));
    goldRewardInt = mission->goldRewardNum;
    experienceRewardInt = mission->experienceRewardNum;
    diamondsRewardInt = mission->diamondsRewardNum;
    setText(GoldRewardText, core::grouped(goldRewardInt));
    setText(ExperienceRewardText, core::grouped(experienceRewardInt));
    setText(DiamondsRewardText, core::grouped(diamondsRewardInt));
    const int goal = mission->valueToCompleteMission;
    const int progress = static_cast<int>(entry.y);
    // The catalogue loader keeps goals at 1 or more, so this never divides by zero. Progress past
    // the goal fills the bar but stays visible in the text: 7 of 5 gives a full bar and "7 / 5". A
    // fractional 3.7 reads as 3.
    if (ProgressBarFill) ProgressBarFill->setFillAmount(std::clamp(entry.y / static_cast<float>(goal), 0.0f, 1.0f));
    setText(missionProgressTxt, core::grouped(progress) + " / " + core::grouped(goal));
    flashMask();

    switch (rowStateOf(entry, *mission)) {
    case MissionState::InProgress:
        show(missionCompletedCheckBox, false);
        show(NotCollectedButton, true);
        if (CollectRewardButton) {
            CollectRewardButton->setInteractable(false);
            CollectRewardButton->object().setActive(false);
        }
        show(missionCollectedObj, false);
        break;
    case MissionState::Collected: showCollectedLook(); break;
    case MissionState::Completed:
        show(missionCompletedCheckBox, true);
        show(NotCollectedButton, false);
        if (CollectRewardButton) {
            CollectRewardButton->object().setActive(true);
            CollectRewardButton->setInteractable(true);
        }
        show(missionCollectedObj, false);
        break;
    }
}

void DailyMissionRepresenter::collectRewardButtonClicked() {
    // The boost is only an offer: without the ad controller, an ad ready to show or a popup that
    // can be built, the plain reward is paid at once, so the player is never kept from it.
    if (!AdMediationControllerInst || !AdMediationControllerInst->checkIfRewardedAdIsAvailable()) {
        collectRewardChoosedFromPopUp();
        return;
    }
    auto* popup = world().instantiate<MissionCollectBoostPopUpController>(BoostMissionPopUpPrefab);
    if (!popup) {
        collectRewardChoosedFromPopUp();
        return;
    }
    popup->StartMe(goldRewardInt, experienceRewardInt, diamondsRewardInt, percentToBoost, *this);
}

void DailyMissionRepresenter::collectRewardChoosedFromPopUp() {
    collect(goldRewardInt, experienceRewardInt, diamondsRewardInt);
}

void DailyMissionRepresenter::boostRewardChoosedFromPopUp() {
    // Diamonds are passed on unboosted; only gold and experience rise.
    collect(boosted(goldRewardInt, percentToBoost), boosted(experienceRewardInt, percentToBoost), diamondsRewardInt);
}

void DailyMissionRepresenter::collect(int gold, int experience, int diamonds) {
    auto& entries = PlayerSaveData.dailyMissionsList;
    if (!dailyMissionsControllerInst || dailyMissionNumInPlayerSave < 0 ||
        static_cast<std::size_t>(dailyMissionNumInPlayerSave) >= entries.size())
        return;
    // A reference, unlike the copy in representMission, because the paid mark below has to land in
    // the saved list.
    DailyMissionEntry& entry = entries[static_cast<std::size_t>(dailyMissionNumInPlayerSave)];
    // Only a mission that is done and not yet paid pays: a second press, or a row left behind by a refresh, gets
    // nothing.
    const DailyMissionBaseClass* mission = missionOf(entry, dailyMissionsControllerInst->catalogue());
    if (!mission || rowStateOf(entry, *mission) != MissionState::Completed) return;

    showCollectedLook();
    GlobalVars.goldCurrencyCurrent = state::saturatingAdd(GlobalVars.goldCurrencyCurrent, gold);
    GlobalVars.PlayerCurrentExperience = state::saturatingAdd(GlobalVars.PlayerCurrentExperience, experience);
    GlobalVars.diamondCurrencyCurrent = state::saturatingAdd(GlobalVars.diamondCurrencyCurrent, diamonds);
    // Marks the entry as paid in the same step as the currencies and ahead of the save, so the
    // saved state holds both the reward and the mark.
    entry.z = 1;
    // The experience effect runs 0.4 seconds later and reads this field, so it has to hold the
    // amount really paid: 71 rather than 55 after a 30 percent boost. Gold is handed over directly
    // below, and diamonds are the same either way.
    experienceRewardInt = experience;
    GlobalVars.ExperienceMultiplier += multiplierRiseOf(mission->hardnessOfTheMission);
    showPrice();
    GlobalVars.SaveGameData();

    // The effects only show what is already paid and saved. Gold flies at once, experience after
    // 0.4 and diamonds after 0.8 seconds, and an amount of zero is skipped.
    if (gold != 0 && GoldRewardText)
        dailyMissionsControllerInst->collectGoldEffect(gold, GoldRewardText->object().position());
    if (experience != 0)
        callAfter("callExperienceCollectEffect", kExperienceEffectDelay,
                  &DailyMissionRepresenter::callExperienceCollectEffect);
    if (diamonds != 0)
        callAfter("callDiamondsCollectEffect", kDiamondsEffectDelay,
                  &DailyMissionRepresenter::callDiamondsCollectEffect);
    flashMask();
}

void DailyMissionRepresenter::callExperienceCollectEffect() {
    if (dailyMissionsControllerInst && ExperienceRewardText)
        dailyMissionsControllerInst->collectExperienceEffect(experienceRewardInt,
                                                             ExperienceRewardText->object().position());
}

void DailyMissionRepresenter::callDiamondsCollectEffect() {
    if (dailyMissionsControllerInst && DiamondsRewardText)
        dailyMissionsControllerInst->collectDiamondsEffect(diamondsRewardInt, DiamondsRewardText->object().position());
}

void DailyMissionRepresenter::generateNewMissionButtonClicked() {
    if (!dailyMissionsControllerInst) return;
    const auto& entries = PlayerSaveData.dailyMissionsList;
    if (dailyMissionNumInPlayerSave < 0 || static_cast<std::size_t>(dailyMissionNumInPlayerSave) >= entries.size())
        return;
    const DailyMissionEntry& entry = entries[static_cast<std::size_t>(dailyMissionNumInPlayerSave)];
    const DailyMissionBaseClass* mission = missionOf(entry, dailyMissionsControllerInst->catalogue());
    // Only a collected mission can be swapped, so a mission in progress or a reward not yet taken
    // is not lost to a press.
    if (!mission || rowStateOf(entry, *mission) != MissionState::Collected) return;
    // The sign is dropped so that a negative price can't add diamonds: -5 costs 5. The lowest int
    // has no positive counterpart and std::abs on it is undefined, so it becomes the highest int.
    const int price = diamondsNumToGenerateNewMission == std::numeric_limits<int>::min()
                          ? std::numeric_limits<int>::max()
                          : std::abs(diamondsNumToGenerateNewMission);
    if (GlobalVars.diamondCurrencyCurrent < price) {
        core::logWarning("Not Enough Diamonds!");
        dailyMissionsControllerInst->showNoDiamondsPopUp();
        return;
    }
    // Nothing is charged for a re-roll that would find no mission.
    if (!dailyMissionsControllerInst->canGenerateNewMission(dailyMissionNumInPlayerSave)) return;
    GlobalVars.diamondCurrencyCurrent = GlobalVars.diamondCurrencyCurrent - price;
    // The row is about to leave the collected look, and a mission in progress has no price to
    // follow. showCollectedLook subscribes again once the new mission is collected.
    PlayerSaveData.dailyMissionsGeneratedNumHasChanged.unsubscribe(
        this, &DailyMissionRepresenter::diamondsForNewMissionChanged);
    // The row is redrawn from the index returned here, which also replaces the stored one. `entry`
    // and `mission` belong to the old mission and are not read past this call.
    const int row = dailyMissionsControllerInst->generateNewMission(dailyMissionNumInPlayerSave);
    representMission(row, *dailyMissionsControllerInst);
}

// Runs when the count of generated missions changes, so that the other collected rows show the new
// price too.
void DailyMissionRepresenter::diamondsForNewMissionChanged() {
    core::logWarning("diamondsForNewMissionChanged");
    showPrice();
    flashMask();
}

} // namespace rewards::missions
