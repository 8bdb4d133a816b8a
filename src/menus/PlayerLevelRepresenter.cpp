/*
 * Animates the badge by polling the global experience each frame and by chains of delayed calls. A
 * change cancels the pending calls, works out the level and starts either a plain count or, after
 * a level-up, a fill of the ring to full followed by the count. While `PlayerLevelHasChanged` is
 * set, the fill alone drives the ring; the first count step clears it, and the frame update draws
 * the counted value again. When several levels pass at once, closing one popup starts the next,
 * and only the last level schedules the count.
 */
#include "menus/PlayerLevelRepresenter.h"

#include "localization/LocalizationDataDictionary.h"
#include "menus/LevelUpPopUpController.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace menus {

namespace {

// The badge restarts its objects' animation a little after a change, as the count begins.
constexpr float kAnimationDelay = 0.3f;
// Above this the ring has little left to fill, and fills faster.
constexpr float kNearlyFull = 0.8f;
constexpr float kSlowFill = 0.5f, kQuickFill = 0.2f;

const std::vector<int>& thresholds() { return state::GlobalVars.NextLevelNeededExperience; }

int experienceNow() { return state::GlobalVars.PlayerCurrentExperience; }

} // namespace

// An entry of the table is the experience at which the next level begins. With thresholds 0, 100
// and 250, an experience of 99 gives level 1 and 100 gives level 2, which is also the highest that
// three entries allow. An empty table gives 1.
int PlayerLevelRepresenter::levelFromExperience(int experience) {
    const auto& table = thresholds();
    const int last = std::min(kHighestLevel, static_cast<int>(table.size()) - 1);
    for (int level = 1; level < last; ++level)
        if (experience < table[static_cast<std::size_t>(level)]) return level;
    return std::max(last, 1);
}

float PlayerLevelRepresenter::levelFraction(int level, int experience) {
    const auto& table = thresholds();
    // Levels without a pair of thresholds count as full, which also keeps both lookups inside the
    // table. With thresholds 0 and 100, level 1 at experience 25 gives 0.25.
    if (level <= 0 || level >= kFullRingLevel || level >= static_cast<int>(table.size())) return 1;
    const auto from = static_cast<float>(table[static_cast<std::size_t>(level - 1)]);
    const auto to = static_cast<float>(table[static_cast<std::size_t>(level)]);
    return (static_cast<float>(experience) - from) / (to - from);
}

int PlayerLevelRepresenter::stepsToCount() const {
    // The cast truncates: 1.3f / 0.1f falls just under 13 in floating point and gives 12, so the
    // closing step, one later, is the 13th.
    return static_cast<int>(secondsToIterateCounter / invokeIterationAfterSeconds);
}

void PlayerLevelRepresenter::onStart() {
    auto& vars = state::GlobalVars;
    // Both values start at the current experience, so the badge opens on the present state instead
    // of counting up from 0.
    oldPlayerExperience = iteratedPlayerExperience = experienceNow();
    oldPlayerLevel = vars.PlayerCurrentLevel;
    // A level of 0 or less is taken as not yet set, so it is derived from the experience and
    // saved.
    if (oldPlayerLevel <= 0) {
        oldPlayerLevel = vars.PlayerCurrentLevel = levelFromExperience(oldPlayerExperience);
        vars.SaveGameData();
    }
    showLevel(oldPlayerLevel);
    oldPlayerExpCircleFill =
        oldPlayerLevel >= kFullRingLevel ? 1 : std::clamp(levelFraction(oldPlayerLevel, oldPlayerExperience), 0.f, 1.f);
    if (playerExperienceCircle) playerExperienceCircle->setFillAmount(oldPlayerExpCircleFill);
    readyForUpdate = true;
}

void PlayerLevelRepresenter::onUpdate() {
    if (readyForUpdate) getPlayerExperience();
}

void PlayerLevelRepresenter::showLevel(int level) {
    if (!playerLevelText) return;
    playerLevelText->setText(
        fmt::format("{} \n{}", localization::LocalizationDataDictionary::GetLocalizedText("Level"), level));
}

void PlayerLevelRepresenter::showFraction(int level, int experience) {
    if (playerExperienceCircle)
        playerExperienceCircle->setFillAmount(std::clamp(levelFraction(level, experience), 0.f, 1.f));
}

void PlayerLevelRepresenter::getPlayerExperience() {
    const int experience = experienceNow();
    if (experience != oldPlayerExperience) {
        PlayerExperienceHasChanged = true;
        iteratedPlayerExperience = oldPlayerExperience;
        differenceTOiteratePlayerExperience = experience - oldPlayerExperience;
        oldPlayerExperience = experience;
        // Calls left from an earlier change would go on stepping with the new step sizes, so they
        // are dropped before others are scheduled.
        cancelAllCalls();
        iteratedPlayerExperienceTimes = 0;
        const int level = levelFromExperience(experience);
        if (level == oldPlayerLevel) {
            // A gain of 26 over the default 1.3 s in steps of 0.1 s comes to about 2 per step.
            stepToFillCircle = static_cast<float>(differenceTOiteratePlayerExperience) /
                               (secondsToIterateCounter / invokeIterationAfterSeconds);
            callAfter("activateAnimObjects", kAnimationDelay, &PlayerLevelRepresenter::activateAnimObjects);
            callAfter("iteratePlayerExperience", invokeIterationAfterSeconds,
                      &PlayerLevelRepresenter::iteratePlayerExperience);
        } else {
            // Stored before any popup opens. `oldPlayerLevel` stays behind it while several levels
            // are announced, and the gap tells how many are left.
            state::GlobalVars.PlayerCurrentLevel = level;
            if (level == oldPlayerLevel + 1) {
                oldPlayerLevel = level;
                PlayerLevelHasChanged = true;
                // With a single level no popup follows, so the announcement neither marks the
                // prizes as granted nor listens for the popup's closing.
                prizesGrantedAhead = false;
                announceLevel(level);
                fillToFullThenCount(true);
            } else if (level > oldPlayerLevel + 1) {
                // Every prize owed is granted now: the popups that follow one by one only show them.
                for (int passed = oldPlayerLevel + 1; passed <= level; ++passed)
                    LevelUpPopUpController::grantLevelPrizes(passed);
                prizesGrantedAhead = true;
                callMultipleLevelUps(level - oldPlayerLevel);
            }
        }
    }
    if (PlayerExperienceHasChanged && !PlayerLevelHasChanged) showFraction(oldPlayerLevel, iteratedPlayerExperience);
}

void PlayerLevelRepresenter::announceLevel(int level) {
    if (auto* popup = world().instantiate<LevelUpPopUpController>(world().templateAt(levelUpPopUpPrefab))) {
        popup->prizesAlreadyGranted = prizesGrantedAhead;
        popup->StartMe(level);
        if (prizesGrantedAhead)
            popup->LevelUpPopUpHasBeenClosed.subscribe(this, &PlayerLevelRepresenter::levelPopIsClosed);
    }
    showLevel(level);
    callAfter("activateAnimObjects", kAnimationDelay, &PlayerLevelRepresenter::activateAnimObjects);
}

void PlayerLevelRepresenter::fillToFullThenCount(bool scheduleCount) {
    const float fill = playerExperienceCircle ? playerExperienceCircle->fillAmount() : 0;
    timeToFillCircleToFull = fill < kNearlyFull ? kSlowFill : kQuickFill;
    stepToFillCircleToFull = (1 - oldPlayerExpCircleFill) / (timeToFillCircleToFull / invokeIterationAfterSeconds);
    stepToFillCircle = static_cast<float>(differenceTOiteratePlayerExperience) /
                       (secondsToIterateCounter / invokeIterationAfterSeconds);
    callAfter("iteratePlayerExperienceToFull", invokeIterationAfterSeconds,
              &PlayerLevelRepresenter::iteratePlayerExperienceToFull);
    // The count waits two steps beyond the fill's planned time, 0.5 + 0.2 = 0.7 s for a slow fill.
    // Before the last of several levels it is left out, because the next popup's fill comes first.
    if (scheduleCount)
        callAfter("iteratePlayerExperience", timeToFillCircleToFull + 2 * invokeIterationAfterSeconds,
                  &PlayerLevelRepresenter::iteratePlayerExperience);
}

void PlayerLevelRepresenter::iteratePlayerExperienceToFull() {
    // The chain of calls ends itself here, once the ring is full or when there is no ring.
    if (!playerExperienceCircle || playerExperienceCircle->fillAmount() >= 1) return;
    playerExperienceCircle->setFillAmount(
        std::min(1.0f, playerExperienceCircle->fillAmount() + stepToFillCircleToFull));
    callAfter("iteratePlayerExperienceToFull", invokeIterationAfterSeconds,
              &PlayerLevelRepresenter::iteratePlayerExperienceToFull);
}

void PlayerLevelRepresenter::iteratePlayerExperience() {
    PlayerLevelHasChanged = false;
    ++iteratedPlayerExperienceTimes;
    // Counts from the experience before the gain, and multiplies the step instead of adding it up,
    // so that truncation does not build up. From 100 to 126 with a step of 2, the third call gives
    // 106.
    iteratedPlayerExperience = experienceNow() - differenceTOiteratePlayerExperience +
                               static_cast<int>(stepToFillCircle * static_cast<float>(iteratedPlayerExperienceTimes));
    if (iteratedPlayerExperienceTimes == stepsToCount() + 1) {
        iteratedPlayerExperienceTimes = 0;
        PlayerExperienceHasChanged = false;
        // The last step takes the real experience, so rounding in the steps cannot leave the ring
        // short.
        iteratedPlayerExperience = experienceNow();
        showFraction(oldPlayerLevel, iteratedPlayerExperience);
    } else {
        callAfter("iteratePlayerExperience", invokeIterationAfterSeconds,
                  &PlayerLevelRepresenter::iteratePlayerExperience);
    }
}

void PlayerLevelRepresenter::callMultipleLevelUps(int levels) {
    if (levels <= 0) return;
    PlayerLevelHasChanged = true;
    oldPlayerLevel += 1;
    announceLevel(oldPlayerLevel);
    fillToFullThenCount(levels == 1);
}

void PlayerLevelRepresenter::levelPopIsClosed() {
    // From level 3 to 6, closing the popup for 4 leaves 2 to announce, and closing the one for 6
    // leaves 0, which ends the chain.
    callMultipleLevelUps(state::GlobalVars.PlayerCurrentLevel - oldPlayerLevel);
}

void PlayerLevelRepresenter::activateAnimObjects() {
    for (const auto& animated : animObjects) {
        if (!animated) continue;
        // Activating an object that is already active would change nothing, so it is switched off
        // first.
        animated->setActive(false);
        animated->setActive(true);
    }
}

} // namespace menus
