/*
 * Turns the stored craft into a start, a duration and a running flag in `CallResume`, then works
 * out the text and the bar from those three on each update. No remaining time is carried over
 * between frames: it is the duration minus the device time since the start. A craft that changes
 * in the globals later shows up when `CallResume` runs again.
 */
#include "blueprints/crafting/WeaponsPlateCraftingTimer.h"

#include "blueprints/TimerColors.h"
#include "state/GlobalVars.h"

#include <cmath>

namespace blueprints::crafting {

void WeaponsPlateCraftingTimer::onStart() {
    callAfter("CallResume", kFirstReadDelay, &WeaponsPlateCraftingTimer::CallResume);
}

void WeaponsPlateCraftingTimer::CallResume() {
    const auto& vars = state::GlobalVars;
    running_ = false;
    if (TimerTextField) TimerTextField->setColor(kTimerRunning);
    const std::optional<core::UtcTime> start = core::parseTimeStampText(vars.craftingBlueprintsTimerStartTime);
    if (vars.craftingBlueprintName.empty()) {
        if (TimerTextField) TimerTextField->setText("Ready To Craft");
        if (timerFillBar) timerFillBar->setFillAmount(0);
        return;
    }
    // With nothing to count from, `running_` stays false, so `onUpdate` leaves this text in place.
    if (!start) {
        if (TimerTextField) TimerTextField->setText("Currently Crafting");
        return;
    }
    // A name without a tier counts as Basic, and the cap at 3 keeps the index inside the
    // four-entry arrays.
    const std::size_t tier =
        std::min(static_cast<std::size_t>(tierOfName(vars.craftingBlueprintName).value_or(Blueprint_Class::Basic)),
                 std::size_t{3});
    // The bar is measured against the uncut time. At index 1 with the ad watched, 7200 s is full
    // and 6000 s count down, so the bar starts at 1/6.
    fullSeconds_ = static_cast<float>(minutesToCraft[tier] * 60);
    countDownSeconds_ = (minutesToCraft[tier] - (vars.craftingBlueprintIsAdWatched ? reduceMinutesAd[tier] : 0)) * 60;
    if (countDownSeconds_ - core::secondsBetween(*start, core::utcNow()) <= 0) {
        finished();
        return;
    }
    start_ = *start;
    running_ = true;
}

void WeaponsPlateCraftingTimer::finished() {
    running_ = false;
    if (TimerTextField) {
        TimerTextField->setText("Crafting Finished");
        TimerTextField->setColor(kTimerEnding);
    }
    if (timerFillBar) timerFillBar->setFillAmount(1);
}

void WeaponsPlateCraftingTimer::onUpdate() {
    if (!running_) return;
    // Rounded up, so 0.2 s left would still read as 1.
    const int left = static_cast<int>(
        std::ceil(static_cast<float>(countDownSeconds_ - core::secondsBetween(start_, core::utcNow()))));
    if (timerFillBar && fullSeconds_ > 0)
        timerFillBar->setFillAmount(std::clamp((fullSeconds_ - static_cast<float>(left)) / fullSeconds_, 0.0f, 1.0f));
    if (TimerTextField) {
        TimerTextField->setText(CraftingBlueprintsTimer::timeText(std::max(left, 0)));
        if (left <= CraftingBlueprintsTimer::kGreenBelowSeconds) TimerTextField->setColor(kTimerEnding);
    }
    // Comes last so that its text replaces the zero time written above.
    if (left <= 0) finished();
}

} // namespace blueprints::crafting
