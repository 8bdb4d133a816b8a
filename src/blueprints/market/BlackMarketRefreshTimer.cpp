/*
 * Ties the deal countdown of the base class to the black market: it supplies the period and the
 * countdown text, and turns a deal into a call on the controller. For a paid refresh the diamonds
 * are taken first, then refreshTime() runs, and the game is saved last.
 */
#include "blueprints/market/BlackMarketRefreshTimer.h"

#include "blueprints/market/BlackMarketController.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

#include <cstdlib>

namespace blueprints::market {

namespace {

constexpr int kMinutesToRefresh = 1440, kGreenBelowSeconds = 3600;
constexpr double kWeek = 604800, kDay = 86400;

} // namespace

BlackMarketRefreshTimer::BlackMarketRefreshTimer()
    : DealTimer(state::GlobalVars.blackMarketTimerLastTime, kMinutesToRefresh, kGreenBelowSeconds) {}

RefreshPeriod BlackMarketRefreshTimer::period() const {
    // At 1440 minutes a period lasts 86400 seconds, the same as one catch-up step.
    return {.periodSeconds = minutesToRefresh * 60,
            .longestGapSeconds = kWeek,
            .expiredPeriodsLimit = 7,
            .catchUpStepSeconds = kDay};
}

void BlackMarketRefreshTimer::deal(bool anew) {
    if (!BlackMarketControllerInst) {
        core::logWarning("BlackMarketControllerInst is null");
        return;
    }
    if (anew)
        BlackMarketControllerInst->refreshTheBlackMarket();
    else
        BlackMarketControllerInst->LoadBlackMarketObjToSell();
}

bool BlackMarketRefreshTimer::refreshTimeClicked() {
    // A closed market has nothing new to offer, so a refresh would be paid for nothing.
    if (BlackMarketControllerInst && BlackMarketControllerInst->isClosed()) return false;
    // The absolute value makes a cost entered as -20 charge 20. A wallet of exactly 20 can pay and
    // drops to 0.
    const int diamonds = state::GlobalVars.diamondCurrencyCurrent, cost = std::abs(refreshTimerDiamondsCost);
    if (diamonds - cost < 0) {
        core::logInfo("Not Enough Money to Refresh!");
        if (NotEnoughDiamondsPopUpInst) NotEnoughDiamondsPopUpInst->setActive(true);
        return false;
    }
    state::GlobalVars.diamondCurrencyCurrent = state::changedCount(diamonds, -static_cast<long long>(cost));
    refreshTime();
    state::GlobalVars.SaveGameData();
    return true;
}

std::string BlackMarketRefreshTimer::leftText(int secondsLeft) const {
    // 3725 seconds show as 01:02:05. Hours don't wrap, so a full day shows as 24:00:00.
    const int hours = secondsLeft >= 3600 ? secondsLeft / 3600 : 0, rest = secondsLeft - 3600 * hours;
    return fmt::format("{:02}:{:02}:{:02}", hours, rest / 60, rest % 60);
}

} // namespace blueprints::market
