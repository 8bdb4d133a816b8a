/*
 * Measures the countdown from a stored start time and stays idle until `startFreezeTime` clears
 * `timerEnded`.
 */
#include "match/rounds/FreezeTimeMenuController.h"

#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace match {

void FreezeTimeMenuController::startFreezeTime() {
    startTime = time().now();
    timerEnded = false;
    if (RootUI_Inst) RootUI_Inst->ActivateFreezeTime();
}

int FreezeTimeMenuController::secondsLeft() const {
    // After 3.2 of 5 seconds, 1.8 remain and give 2. Well past the end this goes negative, hence
    // the clamp on the displayed text.
    return static_cast<int>(std::ceil(freezeTimeSeconds - (time().now() - startTime)));
}

void FreezeTimeMenuController::onUpdate() {
    if (timerEnded) return;
    const int left = secondsLeft();
    if (freezeTimerText) freezeTimerText->setText(fmt::format("{}", std::max(left, 0)));
    if (left > 0) return;
    core::logInfo("Time is Over");
    if (RootUI_Inst) RootUI_Inst->DeActivateFreezeTime();
    // Set before the call below, so a freeze time started from within it would keep running.
    timerEnded = true;
    if (SpawnManager_Inst) SpawnManager_Inst->buyTimeEnded();
}

} // namespace match
