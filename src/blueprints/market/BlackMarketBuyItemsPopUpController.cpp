/*
 * Carries one offer from display through payment to the reveal of what was bought.
 * `generateBuyableObjects` resets the state for an opening, `BuyButton_Pressed` charges and
 * completes the blueprints, and `animatePurchasedCards` then walks through the result. They share
 * `numbers_`, positions in the tier's full list, and `before_`, the counts held before the
 * purchase; once bought, the two match index by index. Closing through Cancel or Continue also
 * cancels the pending reveal step.
 */
#include "blueprints/market/BlackMarketBuyItemsPopUpController.h"

#include "blueprints/market/BlackMarketController.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

namespace blueprints::market {

// Serves both the offer cards and the purchased card. After a purchase the blueprint's own count
// is already full, so the caller hands in the earlier count; without it the card would show
// nothing gained.
void BlackMarketBuyableObject::representCard(BlueprintDataClass& catalogue, Blueprint_Class tier, int number,
                                             std::optional<int> collectedBefore) {
    object().setActive(true);
    const std::vector<Blueprint>& list = catalogue.fullList(tier);
    if (number < 0 || number >= static_cast<int>(list.size())) return;
    const Blueprint& blueprint = list[static_cast<std::size_t>(number)];
    // Capped at the needed amount, so surplus pieces cannot overfill the card. With 20 needed and
    // 7 held, `before` is 7 and `missing` 13: the card reads "x13" and the bar runs from 7 by 13
    // towards 20. At 20 or more held, `missing` is 0 and the sold-out mark shows.
    const int before =
        std::min(collectedBefore.value_or(blueprint.blueprintsCollected), blueprint.numOfBlueprintsToCollect);
    const int missing = std::max(blueprint.numOfBlueprintsToCollect - before, 0);
    if (ObjectName) ObjectName->setText(blueprint.shownObjectName());
    if (ObjectDescription) ObjectDescription->setText(blueprint.SubNameOfBlueprint);
    if (ObjectTypeNameText) ObjectTypeNameText->setText(tierWord(tier));
    if (ObjectMultiplierValueText) ObjectMultiplierValueText->setText(fmt::format("x{}", missing));
    if (dress) dress(blueprint);
    if (soldOutObject) soldOutObject->setActive(missing <= 0);
    if (collectedBefore && cardBuyedSound) cardBuyedSound->play();
    // The running bar replaces the fixed count and fill written below, so those are skipped.
    if (bar && collectedBefore) {
        bar->run(before, missing, blueprint.numOfBlueprintsToCollect);
        return;
    }
    if (howManyBlueprintsYouHave)
        howManyBlueprintsYouHave->setText(fmt::format("{}/{}", before, blueprint.numOfBlueprintsToCollect));
    if (fillBarOfBlueprints) fillBarOfBlueprints->setFillAmount(blueprint.share());
}

// Starts a fresh opening: the buttons and the purchased panel return to their state before a
// purchase, and `bought_` is cleared so that Buy works again. Without a catalogue the popup is not
// opened.
void BlackMarketBuyItemsPopUpController::generateBuyableObjects(const std::vector<int>& blueprintNums,
                                                                Blueprint_Class tier, int discountValue,
                                                                int totalPriceValue) {
    if (!catalogue_) catalogue_ = world().find<BlueprintDataClass>();
    if (!catalogue_) return;
    object().setActive(true);
    if (ContinueButtonInst) ContinueButtonInst->setActive(false);
    if (PurchasedCardsPopUpInst) PurchasedCardsPopUpInst->setActive(false);
    if (BuyButtonInst) BuyButtonInst->setActive(true);
    before_.clear();
    showing_ = 0;
    bought_ = false;
    tier_ = tier;
    // Copied, because a purchase later replaces this list with the blueprints to reveal.
    numbers_ = blueprintNums;
    discount_ = discountValue;
    totalPrice_ = totalPriceValue;
    // Blueprints beyond the last card are logged and get no card, but they stay in `numbers_` and
    // so remain part of the purchase.
    if (numbers_.size() > cards.size()) core::logError("Error: package is bigger than {} items", cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        if (i < numbers_.size())
            cards[i]->representCard(*catalogue_, tier_, numbers_[i]);
        else
            cards[i]->object().setActive(false);
    }
    if (discountText) discountText->setText(fmt::format("-{}%", discount_));
    if (discountText) discountText->object().setActive(discount_ > 0);
    if (numOfItemsText) numOfItemsText->setText(std::to_string(numbers_.size()));
    if (itemOrItemsText) itemOrItemsText->setText(numbers_.size() == 1 ? "Item" : "Items");
    if (totalPriceText) totalPriceText->setText(core::grouped(totalPrice_));
    if (CoinIconImage) CoinIconImage->setActive(tier_ != Blueprint_Class::Unique);
    if (DiamondIconImage) DiamondIconImage->setActive(tier_ == Blueprint_Class::Unique);
}

bool BlackMarketBuyItemsPopUpController::BuyButton_Pressed() {
    if (bought_ || !catalogue_) return false;
    auto& vars = state::GlobalVars;
    const bool diamonds = tier_ == Blueprint_Class::Unique;
    const int wallet = diamonds ? vars.diamondCurrencyCurrent : vars.goldCurrencyCurrent;
    // Checked before anything changes, so a refusal leaves the wallet and the blueprints as they
    // were. A wallet equal to the total is enough.
    if (wallet < totalPrice_) {
        const core::Handle<scene::Object>& shortPopup = diamonds ? NotEnoughDiamondsPopUpInst : NotEnoughGoldPopUpInst;
        if (shortPopup) shortPopup->setActive(true);
        object().setActive(false);
        return false;
    }
    // Set before the charge; a second press in the same opening stops at the check at the top.
    bought_ = true;
    if (diamonds)
        vars.diamondCurrencyCurrent = state::changedCount(wallet, -static_cast<long long>(totalPrice_));
    else
        vars.goldCurrencyCurrent = state::changedCount(wallet, -static_cast<long long>(totalPrice_));
    std::vector<Blueprint>& list = catalogue_->fullList(tier_);
    // Grows in step with `before_`: a skipped entry is added to neither, which keeps the indexes
    // paired for the reveal.
    std::vector<int> shown;
    for (const int number : numbers_) {
        if (number < 0 || number >= static_cast<int>(list.size())) continue;
        Blueprint& blueprint = list[static_cast<std::size_t>(number)];
        if (blueprint.TypeOfTheBlueprint == Blueprint_Type::MoneyCard ||
            blueprint.TypeOfTheBlueprint == Blueprint_Type::DiamondCard)
            continue;
        shown.push_back(number);
        // Must be read before the count is raised below, or the purchased card would have no
        // starting point for its bar.
        before_.push_back(blueprint.blueprintsCollected);
        // A blueprint that is already complete is still revealed, but its count stays and it is
        // not listed as new again.
        if (!blueprint.isBlueprintCollected) {
            blueprint.blueprintsCollected = blueprint.numOfBlueprintsToCollect;
            blueprint.listAsNewlyUnlocked();
            blueprint.isBlueprintCollected = true;
        }
    }
    numbers_ = std::move(shown);
    vars.blueprintsReelChoosed.clear();
    // The payment and what it bought go into the same save.
    catalogue_->callSaveBlueprints();
    if (BuyButtonInst) BuyButtonInst->setActive(false);
    if (PurchasedCardsPopUpInst) PurchasedCardsPopUpInst->setActive(true);
    animatePurchasedCards();
    return true;
}

// Shows the card at `showing_`, advances, and schedules itself while cards remain. Three
// blueprints appear at 0, 1.2 and 2.4 s, and Continue comes up together with the third. With
// nothing to reveal, Continue appears at once.
void BlackMarketBuyItemsPopUpController::animatePurchasedCards() {
    if (showing_ >= numbers_.size() || !catalogue_) {
        if (ContinueButtonInst) ContinueButtonInst->setActive(true);
        return;
    }
    if (BlackMarketPurchasedObjectInst)
        BlackMarketPurchasedObjectInst->representCard(*catalogue_, tier_, numbers_[showing_], before_[showing_]);
    ++showing_;
    if (showing_ >= numbers_.size()) {
        if (ContinueButtonInst) ContinueButtonInst->setActive(true);
    } else {
        callAfter("animatePurchasedCards", kSecondsBetweenCards,
                  &BlackMarketBuyItemsPopUpController::animatePurchasedCards);
    }
}

void BlackMarketBuyItemsPopUpController::CancelButton_Pressed() {
    // A step left pending could fire after the next opening, when `numbers_` is filled again but
    // `before_` is still empty, and would read past its end.
    cancelCalls("animatePurchasedCards");
    object().setActive(false);
}

void BlackMarketBuyItemsPopUpController::continueButtonPressed() {
    cancelCalls("animatePurchasedCards");
    object().setActive(false);
    // The purchase has changed the counts, so the offers are loaded again to be shown from the new
    // ones.
    if (BlackMarketControllerInst) BlackMarketControllerInst->LoadBlackMarketObjToSell();
}

} // namespace blueprints::market
