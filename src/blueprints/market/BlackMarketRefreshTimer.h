#pragma once

#include "blueprints/DealCountdown.h"
#include "blueprints/RefreshPeriod.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// When the black market draws new offers: one period on the device's UTC clock, its start kept in the player's
// state and caught up in whole days. The countdown shows hours, minutes and seconds, green in the last hour;
// diamonds buy an early refresh while the market is open.
namespace blueprints::market {

class BlackMarketController;

class BlackMarketRefreshTimer : public scene::Behaviour {
public:
    BlackMarketRefreshTimer();

    int minutesToRefresh = 1440;
    int refreshTimerDiamondsCost = 20;
    BlackMarketController* BlackMarketControllerInst = nullptr; // Set by the market, which holds this timer.
    core::Handle<ui::Text> TextComponent;
    core::Handle<scene::Object> NotEnoughDiamondsPopUpInst;

    void CallStart();
    void refreshTime();
    // False, and nothing paid, when the wallet is short or the market is closed.
    bool refreshTimeClicked();
    RefreshPeriod period() const;

protected:
    void onUpdate() override;

private:
    void ask(bool anew);
    DealCountdown countdown_;
};

} // namespace blueprints::market
