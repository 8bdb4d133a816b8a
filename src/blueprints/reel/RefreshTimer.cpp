/*
 * Decides when the reel gets a deck and sells early deals and extra spins for gold. The timer
 * passes each deal on to the reel, which has to set SlotMachineReelInst first; BuySpins works out
 * its price at start and charges that price later.
 */
#include "blueprints/reel/RefreshTimer.h"

#include "blueprints/reel/SlotMachineReel.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

#include <cstdlib>

namespace blueprints::reel {

namespace {

constexpr int kMinutesToRefresh = 10, kGreenBelowSeconds = 30;
constexpr float kSpinDiscount = 0.2f;

} // namespace

RefreshTimer::RefreshTimer()
    : DealTimer(state::GlobalVars.blueprintsTimerLastTime, kMinutesToRefresh, kGreenBelowSeconds) {}

RefreshPeriod RefreshTimer::period() const {
    return {.periodSeconds = minutesToRefresh * 60,
            .longestGapSeconds = 3600,
            .expiredPeriodsLimit = 6,
            .catchUpStepSeconds = 60};
}

void RefreshTimer::deal(bool anew) {
    if (!SlotMachineReelInst) {
        core::logWarning("SlotMachineReelInst is null");
        return;
    }
    // A held deck still within its period is loaded rather than dealt anew.
    if (anew)
        SlotMachineReelInst->GenerateBlueprints();
    else
        SlotMachineReelInst->LoadBlueprints();
}

void RefreshTimer::refreshTimeClicked() {
    if (!SlotMachineReelInst || SlotMachineReelInst->theReelIsSpinning()) return;
    const int gold = state::GlobalVars.goldCurrencyCurrent, cost = std::abs(refreshTimerGoldCost);
    // Gold equal to the cost is enough and leaves the wallet at 0.
    if (gold - cost < 0) {
        core::logInfo("Not Enough Money to Refresh!");
        if (NotEnoughGoldPopUpInst) NotEnoughGoldPopUpInst->setActive(true);
        return;
    }
    state::GlobalVars.goldCurrencyCurrent = state::changedCount(gold, -static_cast<long long>(cost));
    // The deal that follows saves the wallet with the new deck.
    refreshTime();
    // GenerateBlueprints returns before its own save when no tier can be dealt, so the payment is
    // saved here as well.
    state::GlobalVars.SaveGameData();
}

std::string RefreshTimer::leftText(int secondsLeft) const {
    // 125 seconds gives 02:05.
    return fmt::format("{:02}:{:02}", secondsLeft / 60, std::abs(secondsLeft % 60));
}

void BuySpins::onStart() {
    costs_ = spinValueToBuy * state::GlobalVars.oneSpinGoldCost();
    // The discount is cut to whole gold: 101 loses 20 and costs 81.
    if (isDiscountAvailable) costs_ -= static_cast<int>(static_cast<float>(costs_) * kSpinDiscount);
    if (BuySpinsPriceText) BuySpinsPriceText->setText(core::grouped(costs_));
}

bool BuySpins::buySpins() {
    const int cost = std::abs(costs_);
    if (state::GlobalVars.goldCurrencyCurrent < cost) {
        core::logInfo("NOT ENOUGH MONEY");
        if (NotEnoughGoldPopUpInst) NotEnoughGoldPopUpInst->setActive(true);
        return false;
    }
    state::GlobalVars.goldCurrencyCurrent =
        state::changedCount(state::GlobalVars.goldCurrencyCurrent, -static_cast<long long>(cost));
    // Gold and spins both change before the one save, so neither is stored without the other.
    state::GlobalVars.reelSpinNum = state::changedCount(state::GlobalVars.reelSpinNum, spinValueToBuy);
    state::GlobalVars.SaveGameData();
    return true;
}

} // namespace blueprints::reel
