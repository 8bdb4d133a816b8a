/*
 * Measures a craft against the server's time and tells the panel which state to show. A check
 * repeats itself until a reply comes; the reply verifies the connection, stamps the start of a
 * waiting craft and lets the panel resume, and CallResume then rebuilds the countdown from the
 * stored craft. The per-frame update counts down only while the connection is verified, the clock
 * is synchronized and the countdown is running. A loss of focus or a jump of the clock drops these
 * flags, so time is not counted again until another reply. The ad's cut is stored first and only
 * then played as an animation, which ends in CallResume.
 */
#include "blueprints/crafting/CraftingBlueprintsTimer.h"

#include "blueprints/TimerColors.h"
#include "blueprints/crafting/CraftingBlueprintsController.h"
#include "menus/GetServerTime.h"
#include "menus/InternetCheckController.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

#include <cmath>

namespace blueprints::crafting {

namespace {

constexpr std::string_view kChecking = "Checking Internet Connection!", kNoInternet = "No Internet Connection!";

// Tiers past the fourth share the last entry of the tables.
std::size_t slot(Blueprint_Class tier) { return std::min(static_cast<std::size_t>(tier), std::size_t{3}); }

} // namespace

std::string CraftingBlueprintsTimer::timeText(int seconds) {
    // 3725 seconds make 1 hour with 125 left over, shown as 01:02:05.
    const int hours = seconds >= 3600 ? seconds / 3600 : 0, rest = seconds >= 3600 ? seconds % 3600 : seconds;
    return fmt::format("{:02}:{:02}:{:02}", hours, rest / 60, rest % 60);
}

int CraftingBlueprintsTimer::craftSeconds(Blueprint_Class tier, bool adWatched) const {
    // With a crafting time of 60 minutes and a cut of 15, a watched ad leaves 45 minutes, or 2700
    // seconds.
    const int minutes = minutesToCraft[slot(tier)] - (adWatched ? reduceMinutesAd[slot(tier)] : 0);
    return minutes * 60;
}

// Moves the device's present time onto the server's clock, so a change of the device's clock shows
// up here too; onUpdate relies on that to notice it.
core::UtcTime CraftingBlueprintsTimer::serverNow() const {
    return menus::GetServerTime::ConvertLocalToServerTime(core::utcNow());
}

void CraftingBlueprintsTimer::onEnable() {
    menus::GetServerTime::ServerTimeReadyEvent.subscribe(this, &CraftingBlueprintsTimer::serverTimeIsReady);
    menus::GetServerTime::ServerTimeErrorEvent.subscribe(this, &CraftingBlueprintsTimer::serverTimeErrorOccured);
    if (auto* application = world().findSystem<window::Application>())
        application->focusChanged.subscribe(this, &CraftingBlueprintsTimer::focusChanged);
}

void CraftingBlueprintsTimer::onDisable() {
    menus::GetServerTime::ServerTimeReadyEvent.unsubscribe(this, &CraftingBlueprintsTimer::serverTimeIsReady);
    menus::GetServerTime::ServerTimeErrorEvent.unsubscribe(this, &CraftingBlueprintsTimer::serverTimeErrorOccured);
    if (auto* application = world().findSystem<window::Application>())
        application->focusChanged.unsubscribe(this, &CraftingBlueprintsTimer::focusChanged);
}

void CraftingBlueprintsTimer::focusChanged(bool hasFocus) {
    core::logWarning("pauseStatus {}", hasFocus ? "False" : "True");
    cancelCalls("checkForInternetConnection");
    netVerified_ = synchronized_ = false;
    if (!hasFocus) {
        // Only the animation is lost: the cut was stored at the approval, and CallResume counts it
        // in after the return.
        stopReducing();
        started_ = false;
        return;
    }
    // Back from the background: the time away counts once a reply has measured the clock again.
    reverify();
}

// Drops all that was measured and asks again after a short wait. The stored craft is not touched,
// so the next reply can resume it.
void CraftingBlueprintsTimer::reverify() {
    stopReducing();
    netVerified_ = running_ = synchronized_ = false;
    if (TimerTextField) TimerTextField->setText(kChecking);
    if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->checkingInternetConnection();
    cancelCalls("checkForInternetConnection");
    callAfter("checkForInternetConnection", kCheckAfterError, &CraftingBlueprintsTimer::checkForInternetConnection);
}

void CraftingBlueprintsTimer::setGreen(bool green) {
    // Remembered so that onUpdate changes the colour once and not on each frame.
    green_ = green;
    if (TimerTextField) TimerTextField->setColor(green ? kTimerEnding : kTimerRunning);
}

void CraftingBlueprintsTimer::show(int seconds) {
    if (TimerTextField) TimerTextField->setText(timeText(std::max(seconds, 0)));
}

void CraftingBlueprintsTimer::requestServerTime() {
    if (menus::GetServerTime::Instance)
        menus::GetServerTime::Instance->GetNetworkTime();
    else
        core::logWarning("There is no server time to ask");
}

void CraftingBlueprintsTimer::StartMe() {
    netVerified_ = false;
    synchronized_ = false;
    if (TimerTextField) TimerTextField->setText(kChecking);
    if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->checkingInternetConnection();
    checkForInternetConnection();
}

void CraftingBlueprintsTimer::checkForInternetConnection() {
    // Other methods call this directly as well; cancelling the pending call keeps one chain of
    // checks going.
    cancelCalls("checkForInternetConnection");
    if (menus::InternetCheckController::isInternetConnected) {
        // Only a reply verifies the connection, so the check asks again for as long as none has come.
        if (!netVerified_) {
            synchronized_ = false;
            requestServerTime();
        }
        // Once verified, the check asks for no more server time but goes on watching for a lost
        // connection.
        callAfter("checkForInternetConnection", kCheckOnline, &CraftingBlueprintsTimer::checkForInternetConnection);
        return;
    }
    netVerified_ = synchronized_ = false;
    if (TimerTextField) TimerTextField->setText(kNoInternet);
    if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->noInternetConnection();
    callAfter("checkForInternetConnection", kCheckAfterError, &CraftingBlueprintsTimer::checkForInternetConnection);
}

void CraftingBlueprintsTimer::serverTimeIsReady() {
    netVerified_ = true;
    // The base for the clock check in onUpdate; the time since it starts again from zero.
    syncServerTime_ = serverNow();
    lastSinceSync_ = 0;
    synchronized_ = true;
    started_ = true;
    auto& vars = state::GlobalVars;
    // A paid craft waits for this reply (its start is empty, or could not be read): it starts now, on the server's
    // clock.
    if (!vars.craftingBlueprintName.empty() && !core::parseTimeStampText(vars.craftingBlueprintsTimerStartTime)) {
        // Falls back to the converted device time where the server's own figure is absent.
        vars.craftingBlueprintsTimerStartTime =
            core::toTimeStampText(menus::GetServerTime::realTime.value_or(syncServerTime_));
        vars.craftingBlueprintIsAdWatched = false;
        vars.SaveGameData();
    }
    // Last, because this leads to CallResume, which reads the start just stored; called earlier,
    // it would find the craft still waiting.
    if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->internetConnectionStarted();
}

void CraftingBlueprintsTimer::serverTimeErrorOccured() {
    cancelCalls("checkForInternetConnection");
    // Enough to hold the countdown in onUpdate; the next good reply resumes it.
    netVerified_ = false;
    if (TimerTextField) TimerTextField->setText(kNoInternet);
    if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->noInternetConnection();
    callAfter("checkForInternetConnection", kCheckAfterError, &CraftingBlueprintsTimer::checkForInternetConnection);
}

void CraftingBlueprintsTimer::SetTimer(std::string_view blueprintToCraftName) {
    setGreen(false);
    running_ = false;
    // Without a reply the text goes on telling the state of the connection instead of a time.
    if (!netVerified_) return;
    const std::optional<Blueprint_Class> tier = tierOfName(blueprintToCraftName);
    fullSeconds_ = static_cast<float>(tier ? craftSeconds(*tier, false) : 0);
    show(static_cast<int>(fullSeconds_));
    if (timerFillBar) timerFillBar->setFillAmount(0);
}

void CraftingBlueprintsTimer::CallStart() {
    setGreen(false);
    running_ = false;
    if (TimerTextField) TimerTextField->setText(kChecking);
    // Dropped on purpose: the check asks for server time only while unverified, and without a new
    // reply the paid craft would never get its start.
    netVerified_ = false;
    checkForInternetConnection();
}

// Works from the stored craft alone, so it serves a launch, a return and the end of the cut alike.
// The order of the tests matters: no craft, then a skin that can only be refunded, then a missing
// time, and only then the time left.
void CraftingBlueprintsTimer::CallResume() {
    const auto& vars = state::GlobalVars;
    CraftingBlueprintsController* panel = CraftingBlueprintsControllerInst;
    if (!panel) return;
    if (vars.craftingBlueprintName.empty()) {
        panel->CurrentlyNotCrafting();
        if (timerFillBar) timerFillBar->setFillAmount(0);
        return;
    }
    if (panel->checkIsBlueprintAlreadyCollected(vars.craftingBlueprintName)) {
        panel->skinIsCollectedStopTheCrafting();
        return;
    }
    const Blueprint_Class tier = tierOfName(vars.craftingBlueprintName).value_or(Blueprint_Class::Basic);
    // The full time stays uncut as the measure of the bar, while the countdown takes the cut in:
    // with 60 minutes and a cut of 15, the bar begins at a quarter.
    fullSeconds_ = static_cast<float>(craftSeconds(tier, false));
    countDownSeconds_ = craftSeconds(tier, vars.craftingBlueprintIsAdWatched);
    setGreen(false);
    const std::optional<core::UtcTime> start = core::parseTimeStampText(vars.craftingBlueprintsTimerStartTime);
    if (!netVerified_ || !start) {
        // Paid and waiting for the server's time, or no connection: the craft goes on, without buttons.
        running_ = false;
        if (TimerTextField) TimerTextField->setText(netVerified_ ? kChecking : kNoInternet);
        panel->CurrentlyCraftingNoInternet();
        return;
    }
    const core::UtcTime now = serverNow();
    const double elapsed = core::secondsBetween(*start, now);
    if (countDownSeconds_ - elapsed <= 0) {
        panel->CraftingFinished();
        running_ = false;
        ClearTime(true);
        // Set after ClearTime, which empties the bar.
        if (timerFillBar) timerFillBar->setFillAmount(1);
        return;
    }
    // The start as the device's clock would have shown it: a craft begun 100 seconds ago by the
    // server's time gets a start 100 seconds before the device's now.
    startTime_ = core::utcNow() + (*start - now);
    left_ = static_cast<int>(countDownSeconds_ - elapsed);
    panel->CurrentlyCrafting(left_);
    running_ = true;
}

// Also ends a running cut animation. The bar goes to empty, so a caller that wants it full must
// fill it afterwards.
void CraftingBlueprintsTimer::ClearTime(bool isTimerGreen) {
    stopReducing();
    running_ = false;
    show(0);
    if (timerFillBar) timerFillBar->setFillAmount(0);
    setGreen(isTimerGreen);
}

void CraftingBlueprintsTimer::reduceTimeApproved() {
    auto& vars = state::GlobalVars;
    // A skin completed while the ad played can no longer use the cut, so the refund is offered and
    // nothing is stored.
    if (CraftingBlueprintsControllerInst &&
        CraftingBlueprintsControllerInst->checkIsBlueprintAlreadyCollected(vars.craftingBlueprintName)) {
        CraftingBlueprintsControllerInst->skinIsCollectedStopTheCrafting();
        return;
    }
    // Stored now, so that a watched ad is kept even if no reply comes before the player leaves.
    vars.craftingBlueprintIsAdWatched = true;
    vars.SaveGameData();
    reverify();
}

void CraftingBlueprintsTimer::startReducingTimer() {
    const auto& vars = state::GlobalVars;
    const std::optional<Blueprint_Class> tier = tierOfName(vars.craftingBlueprintName);
    const std::optional<core::UtcTime> start = core::parseTimeStampText(vars.craftingBlueprintsTimerStartTime);
    if (!tier || !start) {
        CallResume();
        return;
    }
    // Comes before the fields are set, as it clears both the flag and the minutes.
    stopReducing();
    reducing_ = true;
    minutesToReduceTimer_ = reduceMinutesAd[slot(*tier)];
    if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->playReduceTimeSound(*tier);
    fullSeconds_ = static_cast<float>(craftSeconds(*tier, false));
    const double elapsed = core::secondsBetween(*start, serverNow());
    // Reckoned without the cut, although it is already stored, because the animation itself takes
    // those minutes off.
    const int left = std::max(0, static_cast<int>(std::ceil(static_cast<float>(craftSeconds(*tier, false) - elapsed))));
    displayHoursToReduce_ = left >= 3600 ? left / 3600 : 0;
    const int rest = left >= 3600 ? left % 3600 : left;
    displayMinutesToReduce_ = rest / 60;
    displaySecondsToReduce_ = rest % 60;
    // Keeps onUpdate from writing the real countdown over the animation.
    running_ = false;
    setGreen(false);
    reduceTheTimer();
}

void CraftingBlueprintsTimer::reduceTheTimer() {
    // Tested a step after the last minute was taken, so the final figure stays on show for one
    // step before the real countdown takes over.
    if (minutesToReduceTimer_ <= 0) {
        stopReducing();
        CallResume();
        return;
    }
    --minutesToReduceTimer_;
    bool more = true;
    if (displayMinutesToReduce_ > 0) {
        --displayMinutesToReduce_;
    } else if (displayHoursToReduce_ > 0) {
        // Borrows an hour: 01:00:05 goes to 00:59:05. A cut of 15 minutes from 01:02:05 thus ends
        // at 00:47:05.
        --displayHoursToReduce_;
        displayMinutesToReduce_ = 59;
    } else {
        // Less than a minute is left, so the time drops to zero and the animation ends early,
        // whatever part of the cut remains.
        displaySecondsToReduce_ = 0;
        more = false;
    }
    const int shown = displaySecondsToReduce_ + displayMinutesToReduce_ * 60 + displayHoursToReduce_ * 3600;
    show(shown);
    if (timerFillBar && fullSeconds_ > 0)
        timerFillBar->setFillAmount(std::clamp((fullSeconds_ - static_cast<float>(shown)) / fullSeconds_, 0.0f, 1.0f));
    if (more) {
        callAfter("reduceTheTimer", kReduceStepSeconds, &CraftingBlueprintsTimer::reduceTheTimer);
        return;
    }
    stopReducing();
    CallResume();
}

// Harmless when no animation runs, so other methods call it without asking.
void CraftingBlueprintsTimer::stopReducing() {
    reducing_ = false;
    minutesToReduceTimer_ = 0;
    cancelCalls("reduceTheTimer");
}

void CraftingBlueprintsTimer::onUpdate() {
    if (netVerified_ && running_ && synchronized_) {
        // Both times pass through the same conversion, so their difference is the time really
        // crafted.
        const double elapsed =
            core::secondsBetween(menus::GetServerTime::ConvertLocalToServerTime(startTime_), serverNow());
        // Rounded up, so zero is reached only when the time is fully used.
        left_ = static_cast<int>(std::ceil(static_cast<float>(countDownSeconds_ - elapsed)));
        if (timerFillBar && fullSeconds_ > 0)
            timerFillBar->setFillAmount(
                std::clamp((fullSeconds_ - static_cast<float>(left_)) / fullSeconds_, 0.0f, 1.0f));
        show(left_);
        if (left_ <= kGreenBelowSeconds && !green_) setGreen(true);
        if (left_ % kPriceStepSeconds == 0 && CraftingBlueprintsControllerInst)
            CraftingBlueprintsControllerInst->CallculateDiamondsToFinish(left_);
        if (left_ <= 0) {
            core::logInfo("Time is Over");
            // Stopped before the panel is told, so the finish is reported once and not on each
            // later frame.
            running_ = false;
            if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->CraftingFinished();
            if (timerFillBar) timerFillBar->setFillAmount(1);
        }
    }
    if (started_ && synchronized_) {
        const double sinceSync = core::secondsBetween(syncServerTime_, serverNow());
        // From one frame to the next the time since the reply should grow by very little. A step
        // of kClockJump or more, forward or back, means the clock can no longer be relied on;
        // reverify clears synchronized_, which rests this test until the next reply.
        if (std::abs(static_cast<float>(sinceSync - lastSinceSync_)) >= kClockJump) {
            // The device's clock moved: the countdown waits for the server to measure it again.
            reverify();
        } else {
            lastSinceSync_ = sinceSync;
        }
    }
}

} // namespace blueprints::crafting
