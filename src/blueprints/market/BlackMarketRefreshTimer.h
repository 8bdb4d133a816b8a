#pragma once

#include "blueprints/DealTimer.h"

// When the black market draws new offers: one period on the device's UTC clock, its start kept in the player's
// state and caught up in whole days. The countdown shows hours, minutes and seconds, green in the last hour;
// diamonds buy an early refresh while the market is open.
namespace blueprints::market {

class BlackMarketController;

class BlackMarketRefreshTimer : public DealTimer {
public:
    BlackMarketRefreshTimer();

    int refreshTimerDiamondsCost = 20;
    BlackMarketController* BlackMarketControllerInst = nullptr; // Set by the market, which holds this timer.
    core::Handle<scene::Object> NotEnoughDiamondsPopUpInst;

    // False, and nothing paid, when the wallet is short or the market is closed.
    bool refreshTimeClicked();
    RefreshPeriod period() const override;

protected:
    void deal(bool anew) override;
    std::string leftText(int secondsLeft) const override;
};

} // namespace blueprints::market
