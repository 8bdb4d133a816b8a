#include "blueprints/crafting/CraftingBlueprintsController.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <cmath>
#include <cstdlib>

namespace blueprints::crafting {

void CraftingBlueprintsController::CreateMe() {
    createAsked_ = true;
    if (isActiveAndEnabled() && !started_) startRoutine(startUp());
}

void CraftingBlueprintsController::onEnable() {
    if (createAsked_ && !started_) CreateMe();
}

scene::Routine CraftingBlueprintsController::startUp() {
    co_await scene::untilFound(catalogue_);
    showButton(false);
    if (CraftingBlueprintsTimerInst) {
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
    if (shown && StartFinishButtonText && !label.empty()) StartFinishButtonText->setText(label);
}

void CraftingBlueprintsController::showPrice(bool diamonds, int amount) {
    if (priceEarHolder) priceEarHolder->setActive(true);
    if (coinIcon) coinIcon->setActive(!diamonds);
    if (diamondIcon) diamondIcon->setActive(diamonds);
    if (priceTextField) priceTextField->setText(core::grouped(amount));
}

bool CraftingBlueprintsController::checkIsBlueprintAlreadyCollected(std::string_view skinNameToCheck) {
    if (!catalogue_) return false;
    const Blueprint* blueprint = catalogue_->findByName(skinNameToCheck);
    return !blueprint || blueprint->isBlueprintCollected;
}

void CraftingBlueprintsController::changeSkinViewing(std::string_view skinViewingNow) {
    currentSkinViewing_ = skinViewingNow;
    if (crafting_ || readyToClaim_ || !state::GlobalVars.craftingBlueprintName.empty()) return;
    if (representBlueprint)
        representBlueprint(catalogue_ ? catalogue_->findByName(skinViewingNow) : nullptr, skinViewingNow);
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
    if (!CraftingBlueprintsTimerInst || !CraftingBlueprintsTimerInst->netVerified()) {
        if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->checkForInternetConnection();
        return;
    }
    if (crafting_ && readyToClaim_) return;
    if (readyToClaim_) {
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
    if (gold - price < 0) {
        if (NotEnoughGoldPopUpInst) NotEnoughGoldPopUpInst->setActive(true);
        return false;
    }
    vars.goldCurrencyCurrent = gold - price;
    vars.craftingBlueprintName = currentSkinViewing_;
    vars.craftingBlueprintsTimerStartTime.clear();
    vars.craftingBlueprintIsAdWatched = false;
    vars.SaveGameData();
    core::logInfo("Crafting {} paid; it starts at the server's next time", currentSkinViewing_);
    crafting_ = true;
    setInfo("Currently Crafting");
    showButton(false);
    if (representBlueprint) representBlueprint(catalogue_->findByName(currentSkinViewing_), currentSkinViewing_);
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->CallStart();
    return true;
}

bool CraftingBlueprintsController::TryFinishCrafting() {
    auto& vars = state::GlobalVars;
    const int diamonds = vars.diamondCurrencyCurrent, price = std::abs(diamondsToFinish_);
    if (diamonds - price < 0) {
        if (NotEnoughDiamondsPopUpInst) NotEnoughDiamondsPopUpInst->setActive(true);
        return false;
    }
    vars.diamondCurrencyCurrent = diamonds - price;
    diamondsToFinish_ = 0;
    vars.SaveGameData();
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(true);
    ClaimCrafted();
    return true;
}

void CraftingBlueprintsController::clearCraft() {
    auto& vars = state::GlobalVars;
    vars.craftingBlueprintName.clear();
    vars.craftingBlueprintsTimerStartTime.clear();
    vars.craftingBlueprintIsAdWatched = false;
}

void CraftingBlueprintsController::ClaimCrafted() {
    auto& vars = state::GlobalVars;
    Blueprint* blueprint = catalogue_ ? catalogue_->findByName(vars.craftingBlueprintName) : nullptr;
    if (!blueprint || blueprint->isBlueprintCollected) {
        ReturnGoldForCrafting();
        return;
    }
    const int before = blueprint->blueprintsCollected;
    blueprint->blueprintsCollected += 1;
    if (blueprint->isComplete()) {
        blueprint->listAsNewlyUnlocked();
        blueprint->isBlueprintCollected = true;
    }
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
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(false);
    CurrentlyNotCrafting();
    if (resetBrowser) resetBrowser(currentSkinViewing_);
}

void CraftingBlueprintsController::ReturnGoldForCrafting() {
    auto& vars = state::GlobalVars;
    vars.goldCurrencyCurrent = vars.goldCurrencyCurrent + GoldPriceToStartCrafting;
    clearCraft();
    vars.SaveGameData();
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(false);
    CurrentlyNotCrafting();
    if (resetBrowser) resetBrowser(currentSkinViewing_);
}

void CraftingBlueprintsController::BlueprintClicked() {
    if ((crafting_ || readyToClaim_) && selectCurrentlyCraftingSkin) selectCurrentlyCraftingSkin();
}

void CraftingBlueprintsController::checkingInternetConnection() { showButton(false); }
void CraftingBlueprintsController::noInternetConnection() { showButton(false); }

void CraftingBlueprintsController::internetConnectionStarted() {
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->CallResume();
}

void CraftingBlueprintsController::CurrentlyNotCrafting() {
    crafting_ = readyToClaim_ = false;
    setInfo("Ready to Craft");
    if (StartFinishButtonText) StartFinishButtonText->setText("Start Crafting");
    showPrice(false, GoldPriceToStartCrafting);
    changeSkinViewing(currentSkinViewing_);
}

void CraftingBlueprintsController::CurrentlyCrafting(int secondsToCraft) {
    crafting_ = true;
    readyToClaim_ = false;
    setInfo("Currently Crafting");
    showButton(true, "Finish Crafting");
    CallculateDiamondsToFinish(secondsToCraft);
    showPrice(true, diamondsToFinish_);
    const std::string& name = state::GlobalVars.craftingBlueprintName;
    if (representBlueprint) representBlueprint(catalogue_ ? catalogue_->findByName(name) : nullptr, name);
}

void CraftingBlueprintsController::CurrentlyCraftingNoInternet() {
    crafting_ = true;
    readyToClaim_ = false;
    setInfo("Currently Crafting");
    showButton(false);
    if (priceEarHolder) priceEarHolder->setActive(false);
    const std::string& name = state::GlobalVars.craftingBlueprintName;
    if (representBlueprint) representBlueprint(catalogue_ ? catalogue_->findByName(name) : nullptr, name);
}

void CraftingBlueprintsController::CraftingFinished() {
    crafting_ = false;
    readyToClaim_ = true;
    setInfo("Crafting Finished!");
    showButton(true, "Claim");
    if (priceEarHolder) priceEarHolder->setActive(false);
    const std::string& name = state::GlobalVars.craftingBlueprintName;
    if (representBlueprint) representBlueprint(catalogue_ ? catalogue_->findByName(name) : nullptr, name);
}

void CraftingBlueprintsController::skinIsCollectedStopTheCrafting() {
    if (CraftingBlueprintsTimerInst) CraftingBlueprintsTimerInst->ClearTime(true);
    crafting_ = false;
    readyToClaim_ = true;
    setInfo("Already Collected!");
    showButton(true, "Return Gold");
    showPrice(false, GoldPriceToStartCrafting);
    const std::string& name = state::GlobalVars.craftingBlueprintName;
    if (representBlueprint) representBlueprint(catalogue_ ? catalogue_->findByName(name) : nullptr, name);
}

void CraftingBlueprintsController::CallculateDiamondsToFinish(int secondsToCraft) {
    const int blocks = static_cast<int>(std::ceil(static_cast<float>(secondsToCraft) / 60.0f / 30.0f));
    const int price = std::abs(DiamondsPriceFor30Min * blocks);
    if (price == diamondsToFinish_) return;
    diamondsToFinish_ = price;
    if (crafting_) showPrice(true, diamondsToFinish_);
}

} // namespace blueprints::crafting
