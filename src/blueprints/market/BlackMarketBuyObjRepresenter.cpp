/*
 * Shows one market offer as a card and hands it to the buy popup when pressed. An offer is a list
 * of texts: the tier, the package name, then the unique names of its blueprints.
 * `showBlueprintsForSell` resolves those names to positions in the tier's list, sums what is
 * missing and sets the price; the popup later receives these same positions, discount and price. A
 * card that is sold out or out of stock ignores presses and stops changing its picture.
 */
#include "blueprints/market/BlackMarketBuyObjRepresenter.h"

#include "blueprints/market/BlackMarketBuyItemsPopUpController.h"
#include "localization/LocalizationDataDictionary.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

#include <cmath>

namespace blueprints::market {

namespace {

int priceOfOne(Blueprint_Class tier) {
    const auto& vars = state::GlobalVars;
    switch (tier) {
    case Blueprint_Class::Basic: return vars.pricesForOneBasicBlueprint;
    case Blueprint_Class::Rare: return vars.pricesForOneRareBlueprint;
    case Blueprint_Class::Epic: return vars.pricesForOneEpicBlueprint;
    case Blueprint_Class::Unique: return vars.pricesForOneUniqueBlueprint;
    default: return 0;
    }
}

void setActive(const core::Handle<scene::Object>& object, bool active) {
    if (object) object->setActive(active);
}

void setText(const core::Handle<ui::Text>& text, std::string_view value) {
    if (text) text->setText(value);
}

} // namespace

// Rounds the discount up, so the price comes out in whole coins and a fraction favours the buyer:
// 999 at 15 % takes off 149.85, rounded to 150, and leaves 849.
int BlackMarketBuyObjRepresenter::discounted(int price, int percent) {
    return price - static_cast<int>(std::ceil(static_cast<float>(price) * static_cast<float>(percent) / 100.0f));
}

void BlackMarketBuyObjRepresenter::showBlueprintsForSell(BlueprintDataClass& catalogue, const BlackMarketOffer& offer) {
    // The empty check comes first because `offer[0]` needs an entry. An unknown tier is treated
    // like an empty offer.
    const std::optional<Blueprint_Class> tier = offer.empty() ? std::nullopt : parseTier(offer[0]);
    if (!tier) {
        showEmpty();
        return;
    }
    // Kept for `onUpdate`, which looks the blueprints up again to change the picture.
    catalogue_ = catalogue;
    tier_ = *tier;
    discount_ = 0;
    numbers_.clear();
    missing_ = 0;
    soldOut_ = outOfStock_ = false;
    showing_ = 0;
    pictureTime_ = 0;
    setActive(packageInfoObject, false);
    setActive(soldOutObject, false);
    setActive(OutOfStockObject, false);
    setActive(PriceHolderObject, true);
    setActive(featuredGraphic, isTheCardFeatured);

    const int items = static_cast<int>(offer.size());
    const auto& discounts = state::GlobalVars.discountPriceForBlueprintPackages;
    // Two entries are tier and name, so more than three means at least two blueprints, which makes
    // the offer a package.
    if (items > 3) {
        setActive(packageInfoObject, true);
        setActive(packageNameObject, true);
        setText(packageNameText, localization::formatLocalized("{} Package", offer[1]));
        setText(packageItemsNumText, std::to_string(items - 2));
        // The discount list starts at packages of two: four entries read index 0, five read index
        // 1. A package larger than the list covers takes its last discount, and an empty list
        // gives 0.
        const std::size_t entry = static_cast<std::size_t>(items - 4);
        discount_ = entry < discounts.size() ? discounts[entry] : (discounts.empty() ? 0 : discounts.back());
        setText(packageDiscountPercentText, fmt::format("-{}%", discount_));
        setText(ItemOrItemsText, "Items");
    } else {
        setActive(packageNameObject, false);
    }
    if (isTheCardFeatured) {
        if (items <= 3) setText(ItemOrItemsText, "Item");
        setActive(packageInfoObject, true);
        setText(packageItemsNumText, std::to_string(items - 2));
        // Added to any package discount, not in place of it: 10 % for the package and 5 % for
        // featuring make 15 %. A featured single blueprint gets the featured part alone.
        discount_ += state::GlobalVars.discountForFeaturedBlueprint;
        setText(packageDiscountPercentText, fmt::format("-{}%", discount_));
    }

    const std::vector<Blueprint>& list = catalogue.fullList(tier_);
    // The catalogue is the outer loop, so `numbers_` follows catalogue order, not offer order, and
    // its first entry supplies the opening picture. Names not found in this tier are left out.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t item = 2; item < offer.size(); ++item)
            if (list[i].UniqueNameOfTheBlueprint == offer[item]) numbers_.push_back(static_cast<int>(i));
    if (numbers_.empty()) {
        core::logError("blueprintNumbers is empty");
        showEmpty();
        return;
    }
    if (CoinIconImage) CoinIconImage->setActive(tier_ != Blueprint_Class::Unique);
    if (DiamondIconImage) DiamondIconImage->setActive(tier_ == Blueprint_Class::Unique);
    const Blueprint& first = list[static_cast<std::size_t>(numbers_.front())];
    int collected = 0, total = 0;
    std::string names;
    for (const int number : numbers_) {
        const Blueprint& blueprint = list[static_cast<std::size_t>(number)];
        missing_ += std::max(blueprint.remaining(), 0);
        // Capped per blueprint, so a surplus on one cannot hide a gap on another: 12 of 10 and 3
        // of 10 give 13/20, not 15/20.
        collected += std::min(blueprint.blueprintsCollected, blueprint.numOfBlueprintsToCollect);
        total += blueprint.numOfBlueprintsToCollect;
        if (!names.empty()) names += ", ";
        names += blueprint.shownObjectName();
    }
    setText(ObjectName, numbers_.size() > 1 ? names : first.shownObjectName());
    setText(ObjectDescription, numbers_.size() > 1 ? std::string{} : first.SubNameOfBlueprint);
    if (dress) dress(first);
    setText(ObjectTypeNameText, tierWord(tier_));
    setText(ObjectMultiplierValueText, fmt::format("x{}", missing_));
    setText(howManyBlueprintsYouHave, fmt::format("{}/{}", collected, total));
    if (fillBarOfBlueprints)
        fillBarOfBlueprints->setFillAmount(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0);
    // Charges for the missing pieces alone. With 7 missing at 100 each and 10 % off, 700 becomes
    // 630.
    price_ = discounted(missing_ * priceOfOne(tier_), discount_);
    setText(PriceText, core::grouped(price_));
    // Has to follow the setup above, since it hides the price and the featured mark that were
    // switched on there.
    if (missing_ <= 0) showSelled();
}

// Sets both flags, as `showSelled` does, so that one of the two states at most holds at a time.
void BlackMarketBuyObjRepresenter::showEmpty() {
    setActive(OutOfStockObject, true);
    setActive(PriceHolderObject, false);
    setActive(featuredGraphic, false);
    soldOut_ = false;
    outOfStock_ = true;
}

void BlackMarketBuyObjRepresenter::showSelled() {
    setActive(soldOutObject, true);
    setActive(PriceHolderObject, false);
    setActive(featuredGraphic, false);
    soldOut_ = true;
    outOfStock_ = false;
}

void BlackMarketBuyObjRepresenter::onPressed() {
    if (soldOut_ || outOfStock_ || !BlackMarketBuyItemsPopUpControllerInst) return;
    // `price_` already includes the discount and the popup charges it as given; `discount_` goes
    // along for display.
    BlackMarketBuyItemsPopUpControllerInst->generateBuyableObjects(numbers_, tier_, discount_, price_);
}

// Rotates the picture of a package through its blueprints, while names and totals stay put. Three
// entries go 0, 1, 2 and back to 0, one step per `kPictureSeconds`.
void BlackMarketBuyObjRepresenter::onUpdate() {
    if (numbers_.size() < 2 || soldOut_ || outOfStock_ || !catalogue_ || !dress) return;
    pictureTime_ += time().delta();
    if (pictureTime_ < kPictureSeconds) return;
    pictureTime_ = 0;
    showing_ = (showing_ + 1) % numbers_.size();
    const std::vector<Blueprint>& list = catalogue_->fullList(tier_);
    const std::size_t index = static_cast<std::size_t>(numbers_[showing_]);
    // The list is fetched anew at each step, so the stored position is checked against its present
    // size.
    if (index < list.size()) dress(list[index]);
}

} // namespace blueprints::market
