#pragma once

#include "blueprints/DealCountdown.h"
#include "blueprints/RefreshPeriod.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// When the reel deals a new deck: a deck stays for one period on the device's UTC clock, its start kept in the
// player's state. The countdown shows minutes and seconds, green in the last half minute; gold buys an early deal.
namespace blueprints::reel {

class SlotMachineReel;

class RefreshTimer : public scene::Behaviour {
public:
    RefreshTimer();

    int minutesToRefresh = 10;
    int refreshTimerGoldCost = 1000;
    SlotMachineReel* SlotMachineReelInst = nullptr; // Set by the reel, which holds this timer.
    core::Handle<ui::Text> TextComponent;
    core::Handle<scene::Object> NotEnoughGoldPopUpInst;

    void CallStart();
    void refreshTime();
    void refreshTimeClicked();
    RefreshPeriod period() const;

protected:
    void onUpdate() override;

private:
    void askForDeal(bool anew);
    DealCountdown countdown_;
};

// Sells reel spins for gold.
class BuySpins : public scene::Behaviour {
public:
    int spinValueToBuy = 1;
    bool isDiscountAvailable = false;
    core::Handle<ui::Text> BuySpinsPriceText;
    core::Handle<scene::Object> NotEnoughGoldPopUpInst;

    int BuySpinsCosts() const { return costs_; }
    bool buySpins();

protected:
    void onStart() override;

private:
    int costs_ = 0;
};

} // namespace blueprints::reel
