/*
 * Derives the remaining time anew each frame from a stored start time, so an uneven frame rate
 * adds no drift. One update pays the prize, ends the match and refreshes the text fields, in that
 * order. Nothing moves until startTheTimer sets the start time, and timerEnded stops later
 * updates.
 */
#include "match/rounds/TimerGUI.h"

#include "match/LevelData.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"

#include <cmath>

namespace match {
namespace {

constexpr int kPrizeEverySeconds = 30;
constexpr int kRedBelowSeconds = 30;
constexpr core::Color kRed{1, 0, 0, 1};

} // namespace

TimerGUI::TimerGUI() : countDownSeconds(state::GlobalVars.secondsToWin) {}

std::string TimerGUI::clockText(int secondsLeft) {
    return fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

void TimerGUI::startTheTimer() {
    gameStarted = true;
    startTime = time().now();
}

void TimerGUI::onUpdate() {
    if (!gameStarted || timerEnded || state::GlobalVars.gameModeChoosed != "DeathMatch") return;
    // Rounding up keeps 05:00 on screen through the first second (299.6 becomes 300) and reaches 0
    // only when the full time has passed.
    int left = static_cast<int>(std::ceil(static_cast<float>(countDownSeconds) - (time().now() - startTime)));
    left = std::max(left, 0);
    // The flag limits the prize to one frame of each matching second. It begins true, so a 300 s
    // clock pays nothing at 300, is re-armed at 299 and pays at 270.
    if (left % kPrizeEverySeconds != 0) {
        _30sec = false;
    } else if (!_30sec) {
        core::logInfo("30 seconds");
        _30sec = true;
        if (LevelData_inst)
            for (const auto& record : LevelData_inst->playersList)
                record->addMoney(InGame_MoneyTypes::_30SecPrize);
    }
    if (left <= 0) {
        core::logInfo("Time is Over");
        countDownSeconds = 0;
        if (RootUI_inst) RootUI_inst->OpenFinishMenu();
        if (SpawnManagerForBots) SpawnManagerForBots->DeathMatchIsOver();
        timerEnded = true;
    }
    if (!showTimer) return;
    const std::string shown = clockText(left);
    const bool red = left < kRedBelowSeconds;
    for (const auto& field : timerTextFields) {
        if (!field) continue;
        field->setText(shown);
        if (red) field->setColor(kRed);
    }
}

} // namespace match
