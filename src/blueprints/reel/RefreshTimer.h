#pragma once

#include "blueprints/DealTimer.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// When the reel deals a new deck: a deck stays for one period on the device's UTC clock, its start kept in the
// player's state. The countdown shows minutes and seconds, green in the last half minute; gold buys an early deal.
namespace blueprints::reel {

class SlotMachineReel;

class RefreshTimer : public DealTimer {
public:
    RefreshTimer();

    int refreshTimerGoldCost = 1000;
    SlotMachineReel* SlotMachineReelInst = nullptr; // Set by the reel, which holds this timer.
    core::Handle<scene::Object> NotEnoughGoldPopUpInst;

    void refreshTimeClicked();
    RefreshPeriod period() const override;

protected:
    void deal(bool anew) override;
    std::string leftText(int secondsLeft) const override;
};

// Sells reel spins for gold.
class BuySpins : public scene::Behaviour {
public:
    int spinValueToBuy = 1;
    bool isDiscountAvailable = false;
    core::Handle<ui::Text> BuySpinsPriceText;
    core::Handle<scene::Object> NotEnoughGoldPopUpInst;

    bool buySpins();

protected:
    void onStart() override;

private:
    int costs_ = 0;
};

} // namespace blueprints::reel
