/*
 * Brings the saved daily missions onto the panel's rows and handles new draws, their price and the
 * reward effects. Enabling the panel starts `opening`, which waits for the catalogue and then
 * hands control to the refresh timer; the timer calls back for either a load or a refresh of the
 * list. Both paths mend the stored entries before reading them. The entries, draw count and badge
 * flag live in `PlayerSaveData`, which the timer and the side-bar badge also use, while the
 * drawing rules come from `MissionDraws`.
 */
#include "rewards/missions/DailyMissionsController.h"

#include "menus/EarnItemEffectController.h"
#include "menus/SceneNames.h"
#include "menus/UpperBarController.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "rewards/missions/DailyMissionRepresenter.h"
#include "rewards/missions/DailyMissionsDataClass.h"
#include "rewards/missions/DailyMissionsRefreshTimer.h"
#include "state/GlobalVars.h"

namespace rewards::missions {

namespace {

using state::PlayerSaveData;

const Catalogue kNoCatalogue;

} // namespace

// Returns a reference, so the fallback is a namespace-level constant that outlives the call. With
// that empty list no draw or re-roll finds a mission.
const Catalogue& DailyMissionsController::catalogue() const {
    return dailyMissionsDataClassInst ? dailyMissionsDataClassInst->DailyMissionsList : kNoCatalogue;
}

void DailyMissionsController::onEnable() {
    if (EarnItemEffectPrefab.empty()) EarnItemEffectPrefab = menus::kEarnItemEffect;
    startRoutine(opening());
}

// Looks once a frame until the catalogue object exists; when the handle is already set, the loop
// is skipped.
scene::Routine DailyMissionsController::untilCatalogue() {
    while (!dailyMissionsDataClassInst) {
        dailyMissionsDataClassInst = DailyMissionsDataClass::instance();
        if (!dailyMissionsDataClassInst) co_await scene::nextFrame();
    }
}

scene::Routine DailyMissionsController::opening() {
    co_await untilCatalogue();
    // Read before `menuOpened` changes, because the badge check at the end is for the first
    // opening only.
    const bool seenBefore = menuOpened;
    if (menuOpened) {
        // Cleared before the timer starts, so that a set drawn during this same opening can turn
        // the badge on again.
        PlayerSaveData.dailyMissionsShowNotify = false;
    } else {
        menuOpened = true;
    }
    if (!dailyMissionsRefreshTimerObj) co_return;
    if (auto* timer =
            dailyMissionsRefreshTimerObj->getInChildren<DailyMissionsRefreshTimer>(scene::Inactive::Include)) {
        // `CallStart` calls back through this handle and only logs a warning when it is null, so
        // the handle must be set first.
        timer->DailyMissionsControllerInst = this;
        timer->CallStart();
    }
    // The mark is not stored: as the menu comes up, a reward left uncollected in an earlier run turns it on again.
    if (!seenBefore)
        for (const DailyMissionEntry& entry : PlayerSaveData.dailyMissionsList)
            checkIfMissionIsCompletedAndNotCollected(entry);
}

void DailyMissionsController::mendStoredEntries() {
    if (mendEntries(PlayerSaveData.dailyMissionsList, catalogue(), dailyMissionReprenterRows.size(), core::random()))
        core::logWarning("Stored daily missions were mended");
}

void DailyMissionsController::loadDailyMissions() {
    // Without the catalogue the entries cannot be judged, so the call is put off; `loadWhenFound`
    // comes back here once the handle is set.
    if (!dailyMissionsDataClassInst) {
        startRoutine(loadWhenFound());
        return;
    }
    // Mending comes before the emptiness test and leaves an empty list empty, which is how a first
    // run reaches the draw.
    mendStoredEntries();
    if (PlayerSaveData.dailyMissionsList.empty()) {
        generateNewDailyMissions();
    } else {
        representTheLoadedDailyMissions();
    }
}

scene::Routine DailyMissionsController::loadWhenFound() {
    co_await untilCatalogue();
    loadDailyMissions();
}

void DailyMissionsController::refreshTheDailyMissions() {
    if (!dailyMissionsDataClassInst) {
        startRoutine(refreshWhenFound());
        return;
    }
    generateNewDailyMissions();
}

scene::Routine DailyMissionsController::refreshWhenFound() {
    co_await untilCatalogue();
    generateNewDailyMissions();
}

void DailyMissionsController::representTheLoadedDailyMissions() {
    // The list and the rows may differ in length, so only indexes valid in both are shown.
    const std::size_t shown = std::min(PlayerSaveData.dailyMissionsList.size(), dailyMissionReprenterRows.size());
    for (std::size_t row = 0; row < shown; ++row)
        if (dailyMissionReprenterRows[row])
            dailyMissionReprenterRows[row]->representMission(static_cast<int>(row), *this);
}

void DailyMissionsController::generateNewDailyMissions() {
    core::logWarning("GENERATE NEW DAILY MISSIONS CALLED");
    // The refresh path does not pass through `loadDailyMissions`, so the entries are mended here
    // too before the draw decides which rows to keep.
    mendStoredEntries();
    PlayerSaveData.dailyMissionsGeneratedNum = 0;
    // Kept rows that are ready to collect turn the badge on.
    for (const DailyMissionEntry& entry : PlayerSaveData.dailyMissionsList)
        checkIfMissionIsCompletedAndNotCollected(entry);
    const std::vector<std::size_t> drawn =
        drawDailySet(PlayerSaveData.dailyMissionsList, catalogue(), dailyMissionReprenterRows.size(), core::random());
    // Each row drawn counts towards the free draws, kept rows do not. With four rows and one kept,
    // the count becomes 3, which leaves three free re-rolls of the default six.
    for (std::size_t count = 0; count < drawn.size(); ++count)
        PlayerSaveData.dailyMissionsGeneratedNum = PlayerSaveData.dailyMissionsGeneratedNum + 1;
    representTheLoadedDailyMissions();
    PlayerSaveData.dailyMissionsShowNotify = true;
    // Saved last, when the new entries, the count, the badge flag and any period start set by the
    // timer are all in place.
    state::GlobalVars.SaveGameData();
}

bool DailyMissionsController::canGenerateNewMission(int numInSaveFile) const {
    const auto& entries = PlayerSaveData.dailyMissionsList;
    return numInSaveFile >= 0 && static_cast<std::size_t>(numInSaveFile) < entries.size() &&
           !missionsNotShown(entries, catalogue()).empty();
}

// Returns the row index whether or not a mission was drawn, so a caller that charges must ask
// `canGenerateNewMission` first. A successful draw raises the count, so the price has to be read
// before this call. The row is not shown anew here.
int DailyMissionsController::generateNewMission(int numInSaveFile) {
    if (numInSaveFile < 0 || !drawReplacement(PlayerSaveData.dailyMissionsList, static_cast<std::size_t>(numInSaveFile),
                                              catalogue(), core::random()))
        return numInSaveFile;
    PlayerSaveData.dailyMissionsGeneratedNum = PlayerSaveData.dailyMissionsGeneratedNum + 1;
    state::GlobalVars.SaveGameData();
    return numInSaveFile;
}

int DailyMissionsController::getPriceToGenerateNewMission() const {
    const int generated = PlayerSaveData.dailyMissionsGeneratedNum;
    core::logWarning("PlayerSaveData.dailyMissionsGeneratedNum = {}", generated);
    // With the defaults of 6 free draws and a step of 2, a count of 5 costs 0, 6 costs 2, 7 costs
    // 4 and 8 costs 8.
    return priceOfDraw(generated, dailyMissionsToGenerateFree, getNewMissionDiamondsStep);
}

bool DailyMissionsController::checkIfMissionIsCompletedAndNotCollected(const DailyMissionEntry& missionInfo) const {
    if (!isCompletedAndNotCollected(missionInfo, catalogue())) return false;
    // Despite being const, the check turns the saved badge flag on; it never turns it off.
    PlayerSaveData.dailyMissionsShowNotify = true;
    return true;
}

void DailyMissionsController::showNoDiamondsPopUp() {
    if (UpperBarControllerInst) UpperBarControllerInst->openPopUpMenu("StoreDiamonds");
}

// `kind` is a `menus::ImageEffectType` carried as an int, so it must hold a value of that enum.
void DailyMissionsController::collectEffect(int kind, int valueToCollect, core::Vec3 positionOfTheEffect) {
    auto* effect = world().instantiate<menus::EarnItemEffectController>(EarnItemEffectPrefab);
    if (!effect) return;
    effect->CallEffect(static_cast<menus::ImageEffectType>(kind), valueToCollect, positionOfTheEffect, false);
}

void DailyMissionsController::collectGoldEffect(int valueToCollect, core::Vec3 positionOfTheEffect) {
    collectEffect(static_cast<int>(menus::ImageEffectType::coinsEffect), valueToCollect, positionOfTheEffect);
}

void DailyMissionsController::collectDiamondsEffect(int valueToCollect, core::Vec3 positionOfTheEffect) {
    collectEffect(static_cast<int>(menus::ImageEffectType::diamondsEffect), valueToCollect, positionOfTheEffect);
}

void DailyMissionsController::collectExperienceEffect(int valueToCollect, core::Vec3 positionOfTheEffect) {
    collectEffect(static_cast<int>(menus::ImageEffectType::experienceEffect), valueToCollect, positionOfTheEffect);
}

} // namespace rewards::missions
