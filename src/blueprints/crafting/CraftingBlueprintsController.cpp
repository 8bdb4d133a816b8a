/*
 * Takes the payment for a craft, shows its state and hands out the copy or the refund, while the
 * countdown object decides from the stored craft which state applies. A press of the button
 * changes the stored state and saves it, then the countdown is told; it answers through the
 * Currently... and CraftingFinished methods, which set the two flags that the next press is read
 * by. A stored craft name means a craft exists, and an empty start time beside it means paid but
 * not yet begun. The ad's cut goes from approval through a new measurement of the time to
 * internetConnectionStarted, which begins the animation.
 */
#include "blueprints/crafting/CraftingBlueprintsController.h"

#include "menus/InternetCheckController.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <cmath>
#include <cstdlib>

namespace blueprints::crafting {

namespace {

// An ad that was not ready when the panel looked may load while the craft runs.
constexpr float kAdRecheckSeconds = 2;

} // namespace

void CraftingBlueprintsController::CreateMe() {
    createAsked_ = true;
    // The request is remembered above, so a call on a hidden panel is made good by onEnable.
    if (isActiveAndEnabled() && !started_) startRoutine(startUp());
}

void CraftingBlueprintsController::onEnable() {
    menus::AdMediationController::RewardedAdApprovedEvent.subscribe(this,
                                                                    &CraftingBlueprintsController::rewardedAdApproved);
    if (createAsked_ && !started_) CreateMe();
}

void CraftingBlueprintsController::onDisable() {
    menus::AdMediationController::RewardedAdApprovedEvent.unsubscribe(
        this, &CraftingBlueprintsController::rewardedAdApproved);
}

void CraftingBlueprintsController::answer(scene::Message& message) {
    // The named message and the subscribed event end in the same handler, so one ad may be
    // reported twice; adAsked_ lets the first report through and stops the second.
    message.on("rewardedAdApproved", this, &CraftingBlueprintsController::rewardedAdApproved);
}

scene::Routine CraftingBlueprintsController::startUp() {
    co_await scene::untilFound(catalogue_);
    showButton(false);
    if (reduceTimeWithAdButton) reduceTimeWithAdButton->setActive(false);
    if (CraftingBlueprintsTimerInst) {
        // The countdown needs its way back to the panel before StartMe, which at once reports that
        // the connection is being checked.
        CraftingBlueprintsTimerInst->CraftingBlueprintsControllerInst = this;
        CraftingBlueprintsTimerInst->StartMe();
    }
    started_ = true;
}

void CraftingBlueprintsController::setInfo(std::string_view text) {
    if (InfoTextField) InfoTextField->setText(text);
}

void CraftingBlueprintsController::showButton(bool shown, std::string_view label) {
    if (StartFinishButton) StartFinishButton->setActive(shown);
    // An empty label keeps the text the button already has, and a hidden button's text is left
    // alone.
    if (shown && StartFinishButtonText && !label.empty()) StartFinishButtonText->setText(label);
}

void CraftingBlueprintsController::showPrice(bool diamonds, int amount) {
    if (priceEarHolder) priceEarHolder->setActive(true);
    if (coinIcon) coinIcon->setActive(!diamonds);
    if (diamondIcon) diamondIcon->setActive(diamonds);
    if (priceTextField) priceTextField->setText(core::grouped(amount));
}

bool CraftingBlueprintsController::checkIsBlueprintAlreadyCollected(std::string_view skinNameToCheck) {
    // Without a catalogue nothing can be judged, so the answer is false; with one, an unknown name
    // gives true.
    if (!catalogue_) return false;
    const Blueprint* blueprint = catalogue_->findByName(skinNameToCheck);
    return !blueprint || blueprint->isBlueprintCollected;
}

void CraftingBlueprintsController::changeSkinViewing(std::string_view skinViewingNow) {
    // The name is kept even when the line below returns, because CurrentlyNotCrafting comes back
    // to it once the craft is over.
    currentSkinViewing_ = skinViewingNow;
    // While a craft is stored the card stays on the crafted skin, whichever skin is being browsed.
    // The stored name covers the time after a launch, when neither flag has been set yet.
    if (crafting_ || readyToClaim_ || !state::GlobalVars.craftingBlueprintName.empty()) return;
    if (representBlueprint)
        representBlueprint(catalogue_ ? catalogue_->findByName(skinViewingNow) : nullptr, skinViewingNow);
    if (reduceTimeWithAdButton) reduceTimeWithAdButton->setActive(false);
    if (checkIsBlueprintAlreadyCollected(skinViewingNow)) {
        showButton(false);
        if (priceEarHolder) priceEarHolder->setActive(false);
        setInfo("Fully Crafted");
        if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(false);
        return;
    }
    // Start shows only once a reply of the server has verified the connection.
    const bool verified = CraftingBlueprintsTimerInst && CraftingBlueprintsTimerInst->netVerified();
    setInfo("Ready to Craft");
    showPrice(false, GoldPriceToStartCrafting);
    showButton(verified, "Start Crafting");
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->SetTimer(skinViewingNow);
}

void CraftingBlueprintsController::StartFinishButtonClicked() {
    // Without a verified connection a press neither pays nor claims; it only asks for another
    // check.
    if (!CraftingBlueprintsTimerInst || !CraftingBlueprintsTimerInst->netVerified()) {
        if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->checkForInternetConnection();
        return;
    }
    if (crafting_ && readyToClaim_) return;
    if (readyToClaim_) {
        // Looked up again at the press, because the skin may have been completed in another way
        // since the craft finished.
        if (checkIsBlueprintAlreadyCollected(state::GlobalVars.craftingBlueprintName))
            ReturnGoldForCrafting();
        else
            ClaimCrafted();
    } else if (crafting_) {
        TryFinishCrafting();
    } else {
        TryStartCrafting();
    }
}

bool CraftingBlueprintsController::TryStartCrafting() {
    auto& vars = state::GlobalVars;
    // One craft at a time: a paid craft that waits for the server's time counts as one.
    if (!vars.craftingBlueprintName.empty() || checkIsBlueprintAlreadyCollected(currentSkinViewing_)) return false;
    const int gold = vars.goldCurrencyCurrent, price = std::abs(GoldPriceToStartCrafting);
    // Having exactly the price is enough: 10000 gold against a price of 10000 leaves 0 and passes,
    // while 9999 opens the pop-up.
    if (gold - price < 0) {
        if (NotEnoughGoldPopUpInst) NotEnoughGoldPopUpInst->setActive(true);
        return false;
    }
    vars.goldCurrencyCurrent = state::changedCount(gold, -static_cast<long long>(price));
    showEffect(menus::ImageEffectType::coinsEffect, price, true);
    vars.craftingBlueprintName = currentSkinViewing_;
    // The empty start marks the craft as paid but not begun. serverTimeIsReady looks for this mark
    // and writes the server's time, so an old stamp left here would count as time already crafted.
    vars.craftingBlueprintsTimerStartTime.clear();
    vars.craftingBlueprintIsAdWatched = false;
    vars.SaveGameData();
    core::logInfo("Crafting {} paid; it starts at the server's next time", currentSkinViewing_);
    crafting_ = true;
    setInfo("Currently Crafting");
    showButton(false);
    if (representBlueprint) representBlueprint(catalogue_->findByName(currentSkinViewing_), currentSkinViewing_);
    // Comes after the name is stored, since the reply this asks for stamps a start only when it
    // finds a craft name. That reply also brings the button back, through CallResume and
    // CurrentlyCrafting.
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->CallStart();
    return true;
}

bool CraftingBlueprintsController::TryFinishCrafting() {
    auto& vars = state::GlobalVars;
    // The price is the one CallculateDiamondsToFinish last worked out, which is also the one on
    // show.
    const int diamonds = vars.diamondCurrencyCurrent, price = std::abs(diamondsToFinish_);
    if (diamonds - price < 0) {
        if (NotEnoughDiamondsPopUpInst) NotEnoughDiamondsPopUpInst->setActive(true);
        return false;
    }
    vars.diamondCurrencyCurrent = state::changedCount(diamonds, -static_cast<long long>(price));
    showEffect(menus::ImageEffectType::diamondsEffect, price, true);
    diamondsToFinish_ = 0;
    vars.SaveGameData();
    // Stops the countdown, so that it cannot report the same craft as finished after the claim
    // below.
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(true);
    ClaimCrafted();
    return true;
}

// Empties the stored craft but does not save; each caller saves afterwards, together with the copy
// or the gold it gives.
void CraftingBlueprintsController::clearCraft() {
    auto& vars = state::GlobalVars;
    vars.craftingBlueprintName.clear();
    vars.craftingBlueprintsTimerStartTime.clear();
    vars.craftingBlueprintIsAdWatched = false;
}

void CraftingBlueprintsController::ClaimCrafted() {
    auto& vars = state::GlobalVars;
    Blueprint* blueprint = catalogue_ ? catalogue_->findByName(vars.craftingBlueprintName) : nullptr;
    // A skin that is complete or unknown can take no further copy, so the claim turns into a
    // refund.
    if (!blueprint || blueprint->isBlueprintCollected) {
        ReturnGoldForCrafting();
        return;
    }
    // Taken before the copy is added, because the bar runs from the old count: 3 of 10 runs from 3
    // by 1.
    const int before = blueprint->blueprintsCollected;
    blueprint->blueprintsCollected += 1;
    if (blueprint->isComplete()) {
        blueprint->listAsNewlyUnlocked();
        blueprint->isBlueprintCollected = true;
    }
    // Cleared before the save: a save that held both the new copy and the old craft would let the
    // same craft be claimed again after a restart.
    clearCraft();
    vars.blueprintsReelChoosed.clear();
    // The copy and the cleared craft go into one save.
    catalogue_->callSaveBlueprints();
    core::logInfo("blueprintsCollected / blueprintsTotalToCollect = {}/{}", before,
                  blueprint->numOfBlueprintsToCollect);
    if (CraftedSkinPopUp) CraftedSkinPopUp->setActive(true);
    if (representCrafted) representCrafted(*blueprint);
    if (craftedBar) craftedBar->run(before, 1, blueprint->numOfBlueprintsToCollect);
    ClaimCompleted();
}

void CraftingBlueprintsController::ClaimCompleted() {
    // The order matters: ClearTime writes zero, and CurrentlyNotCrafting then redraws the viewed
    // skin with its full crafting time. The other way round, that time would be wiped.
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(false);
    CurrentlyNotCrafting();
    if (resetBrowser) resetBrowser(currentSkinViewing_);
}

void CraftingBlueprintsController::ReturnGoldForCrafting() {
    auto& vars = state::GlobalVars;
    vars.goldCurrencyCurrent = state::changedCount(vars.goldCurrencyCurrent, GoldPriceToStartCrafting);
    showEffect(menus::ImageEffectType::coinsEffect, GoldPriceToStartCrafting, false);
    // The craft goes before the save, so the gold and the end of the craft are stored together,
    // and before CurrentlyNotCrafting, whose redraw does nothing while a craft name is stored.
    clearCraft();
    vars.SaveGameData();
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(false);
    CurrentlyNotCrafting();
    if (resetBrowser) resetBrowser(currentSkinViewing_);
}

void CraftingBlueprintsController::showEffect(menus::ImageEffectType kind, int value, bool spending) {
    // The effect is only for show: without a path or a button to fly from, the payment or refund
    // stands all the same.
    if (EarnItemEffectPrefab.empty() || !StartFinishButton) return;
    if (auto* effect = world().instantiate<menus::EarnItemEffectController>(EarnItemEffectPrefab))
        effect->CallEffect(kind, value, StartFinishButton->position(), spending);
}

void CraftingBlueprintsController::BlueprintClicked() {
    if ((crafting_ || readyToClaim_) && selectCurrentlyCraftingSkin) selectCurrentlyCraftingSkin();
}

// Takes the buttons away but leaves the flags and the stored craft alone, so the next reply can
// restore the panel.
void CraftingBlueprintsController::checkingInternetConnection() {
    showButton(false);
    hideAdButton();
}

void CraftingBlueprintsController::noInternetConnection() { checkingInternetConnection(); }

// Reached on each server reply. Normally CallResume rebuilds the panel from the stored craft; an
// approved cut plays its animation first.
void CraftingBlueprintsController::internetConnectionStarted() {
    if (priceEarHolder) priceEarHolder->setActive(true);
    if (!CraftingBlueprintsTimerInst) return;
    if (approvedToReduce_) {
        // Used up before the animation starts, so a later reply does not play the same cut again.
        approvedToReduce_ = false;
        CraftingBlueprintsTimerInst->startReducingTimer();
        return;
    }
    // The cut's animation ends by restoring the craft itself.
    if (!CraftingBlueprintsTimerInst->isReducing()) CraftingBlueprintsTimerInst->CallResume();
}

void CraftingBlueprintsController::showTheReduceTimeAmmount() {
    const std::optional<Blueprint_Class> tier = tierOfName(state::GlobalVars.craftingBlueprintName);
    if (!tier || !reduceTimeAmmountText || !CraftingBlueprintsTimerInst) return;
    // Tiers past the fourth use the fourth entry.
    const int minutes =
        CraftingBlueprintsTimerInst->reduceMinutesAd[std::min(static_cast<std::size_t>(*tier), std::size_t{3})];
    reduceTimeAmmountText->setText("-" + std::to_string(minutes) + " min");
}

void CraftingBlueprintsController::showAdButton() {
    // The method calls itself again later and is also called from CurrentlyCrafting; dropping the
    // pending call first keeps a single chain of checks.
    cancelCalls("showAdButton");
    if (!reduceTimeWithAdButton) return;
    // The ad controller lives across scenes and may come later than the panel; without one no ad is ready.
    if (!AdMediationControllerInst) AdMediationControllerInst = menus::AdMediationController::instance;
    // Offered means this craft could still use an ad; ready, below, also needs one to be loaded.
    // The button follows ready, while the repeated check follows offered and so ends by itself
    // once the craft is finished or the cut is used.
    const bool offered = crafting_ && !readyToClaim_ && !approvedToReduce_ &&
                         !state::GlobalVars.craftingBlueprintIsAdWatched && CraftingBlueprintsTimerInst &&
                         CraftingBlueprintsTimerInst->netVerified() && !CraftingBlueprintsTimerInst->isReducing();
    const bool ready =
        offered && AdMediationControllerInst && AdMediationControllerInst->checkIfRewardedAdIsAvailable();
    // The label is written only as the button goes from hidden to shown, not at each check.
    if (ready && !reduceTimeWithAdButton->isActiveSelf()) showTheReduceTimeAmmount();
    reduceTimeWithAdButton->setActive(ready);
    if (offered) callAfter("showAdButton", kAdRecheckSeconds, &CraftingBlueprintsController::showAdButton);
}

void CraftingBlueprintsController::hideAdButton() {
    cancelCalls("showAdButton");
    if (reduceTimeWithAdButton) reduceTimeWithAdButton->setActive(false);
}

void CraftingBlueprintsController::ButtonReduceTimeWithRewardedAdClicked() {
    if (!menus::InternetCheckController::isInternetConnected) {
        if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->checkForInternetConnection();
        return;
    }
    if (!AdMediationControllerInst) AdMediationControllerInst = menus::AdMediationController::instance;
    if (!crafting_ || state::GlobalVars.craftingBlueprintIsAdWatched || !AdMediationControllerInst) return;
    if (reduceTimeWithAdButton) reduceTimeWithAdButton->setActive(false);
    adAsked_ = true;
    // The controller must name this panel, and adAsked_ must be set, before the ad is called,
    // because rewardedAdApproved tests both.
    AdMediationControllerInst->connectWithRewardedMessagePopUp(&object(), nullptr);
    AdMediationControllerInst->callRewardedAd();
}

// A ready claim, an approval still to be shown or a cut already stored each turn a further
// approval away, even if the ad was asked for.
bool CraftingBlueprintsController::waitingForOwnAd() const {
    return adAsked_ && crafting_ && !readyToClaim_ && !approvedToReduce_ &&
           !state::GlobalVars.craftingBlueprintName.empty() && !state::GlobalVars.craftingBlueprintIsAdWatched;
}

void CraftingBlueprintsController::rewardedAdApproved() {
    // The approval event reaches every listener; it is this panel's only while the controller still names it.
    const bool named = AdMediationControllerInst && AdMediationControllerInst->rewardedPopUpInst.get() == &object();
    if (!waitingForOwnAd() || !named) {
        core::logInfo("A rewarded ad approval the crafting panel did not ask for changes nothing");
        return;
    }
    adAsked_ = false;
    // Set before reduceTimeApproved, which may find the skin complete and go to the refund; that
    // path clears the flag again, and setting it afterwards would bring the cut back.
    approvedToReduce_ = true;
    AdMediationControllerInst->connectWithRewardedMessagePopUp(nullptr, nullptr);
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->reduceTimeApproved();
}

void CraftingBlueprintsController::playReduceTimeSound(Blueprint_Class tier) {
    const auto& sound = reduceTimeSounds[std::min(static_cast<std::size_t>(tier), reduceTimeSounds.size() - 1)];
    if (sound) sound->play();
}

void CraftingBlueprintsController::CurrentlyNotCrafting() {
    // The flags fall before changeSkinViewing is called at the end, since it returns early while
    // either craft flag is set.
    approvedToReduce_ = false;
    crafting_ = readyToClaim_ = false;
    setInfo("Ready to Craft");
    if (StartFinishButtonText) StartFinishButtonText->setText("Start Crafting");
    showPrice(false, GoldPriceToStartCrafting);
    // Redraws for the viewed skin, so the texts set above may give way to "Fully Crafted".
    changeSkinViewing(currentSkinViewing_);
}

void CraftingBlueprintsController::CurrentlyCrafting(int secondsToCraft) {
    crafting_ = true;
    readyToClaim_ = false;
    setInfo("Currently Crafting");
    showButton(true, "Finish Crafting");
    CallculateDiamondsToFinish(secondsToCraft);
    // Needed although the line above may draw the price too: it does so only when the price has
    // changed.
    showPrice(true, diamondsToFinish_);
    // Comes after the flags are set, because the ad is offered only to a running craft.
    showAdButton();
    const std::string& name = state::GlobalVars.craftingBlueprintName;
    if (representBlueprint) representBlueprint(catalogue_ ? catalogue_->findByName(name) : nullptr, name);
}

// Used without a connection and also while a paid craft waits for its start, so it offers neither
// finishing nor an ad.
void CraftingBlueprintsController::CurrentlyCraftingNoInternet() {
    hideAdButton();
    crafting_ = true;
    readyToClaim_ = false;
    setInfo("Currently Crafting");
    showButton(false);
    if (priceEarHolder) priceEarHolder->setActive(false);
    const std::string& name = state::GlobalVars.craftingBlueprintName;
    if (representBlueprint) representBlueprint(catalogue_ ? catalogue_->findByName(name) : nullptr, name);
}

// The stored craft stays as it is until the claim, so a restart comes back to this state through
// CallResume.
void CraftingBlueprintsController::CraftingFinished() {
    hideAdButton();
    crafting_ = false;
    readyToClaim_ = true;
    setInfo("Crafting Finished!");
    showButton(true, "Claim");
    if (priceEarHolder) priceEarHolder->setActive(false);
    const std::string& name = state::GlobalVars.craftingBlueprintName;
    if (representBlueprint) representBlueprint(catalogue_ ? catalogue_->findByName(name) : nullptr, name);
}

void CraftingBlueprintsController::skinIsCollectedStopTheCrafting() {
    // A refund leaves nothing to cut, not even an approval that waits for the clock.
    approvedToReduce_ = false;
    hideAdButton();
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(true);
    crafting_ = false;
    // Ready to claim sends the next press to the branch that finds the skin collected and returns
    // the gold.
    readyToClaim_ = true;
    setInfo("Already Collected!");
    showButton(true, "Return Gold");
    showPrice(false, GoldPriceToStartCrafting);
    const std::string& name = state::GlobalVars.craftingBlueprintName;
    if (representBlueprint) representBlueprint(catalogue_ ? catalogue_->findByName(name) : nullptr, name);
}

void CraftingBlueprintsController::CallculateDiamondsToFinish(int secondsToCraft) {
    // Each started half hour counts whole: 5400 seconds make 3 blocks and, at 2 diamonds each,
    // cost 6; 5401 seconds make 4 blocks and cost 8.
    const int blocks = static_cast<int>(std::ceil(static_cast<float>(secondsToCraft) / 60.0f / 30.0f));
    const int price = std::abs(DiamondsPriceFor30Min * blocks);
    // The countdown may ask many times within one second; an unchanged price leaves the text
    // alone.
    if (price == diamondsToFinish_) return;
    diamondsToFinish_ = price;
    if (crafting_) showPrice(true, diamondsToFinish_);
}

} // namespace blueprints::crafting
