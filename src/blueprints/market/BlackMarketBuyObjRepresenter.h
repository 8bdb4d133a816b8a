#pragma once

#include "blueprints/BlueprintDataClass.h"
#include "blueprints/market/BlackMarketController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>

// One offer card of the black market: a single blueprint or a package of one tier, with the copies still missing,
// the progress, and the price (gold for Basic, Rare and Epic, diamonds for Unique) less the package discount and,
// on a featured slot, the featured discount, each rounded up to whole units. Pressing a buyable card opens the buy
// popup; a sold-out or empty card ignores presses. A package cycles through its blueprints' pictures.
namespace blueprints::market {

class BlackMarketBuyItemsPopUpController;

class BlackMarketBuyObjRepresenter : public scene::Behaviour {
public:
    static constexpr float kPictureSeconds = 2;

    core::Handle<ui::Text> ObjectName, ObjectDescription, ObjectTypeNameText, ObjectMultiplierValueText, PriceText,
        howManyBlueprintsYouHave, packageNameText, packageItemsNumText, packageDiscountPercentText, ItemOrItemsText;
    core::Handle<ui::Image> fillBarOfBlueprints;
    core::Handle<scene::Object> CoinIconImage, DiamondIconImage, soldOutObject, OutOfStockObject, PriceHolderObject,
        packageInfoObject, packageNameObject, featuredGraphic;
    core::Handle<BlackMarketBuyItemsPopUpController> BlackMarketBuyItemsPopUpControllerInst;
    bool isTheCardFeatured = false;
    std::function<void(const Blueprint&)> dress; // Tier colour and picture.

    void showBlueprintsForSell(BlueprintDataClass& catalogue, const BlackMarketOffer& offer);
    void showEmpty();
    void showSelled();
    void onPressed();

    bool isCardSoldOut() const { return soldOut_; }
    bool isCardOutOfStock() const { return outOfStock_; }
    int currentPriceForTheBlueprints() const { return price_; }
    Blueprint_Class blueprintClass() const { return tier_; }
    const std::vector<int>& blueprintNumbers() const { return numbers_; }

    // The price after a discount in percent: a started unit of the discount comes off whole.
    static int discounted(int price, int percent);

protected:
    void onUpdate() override;

private:
    core::Handle<BlueprintDataClass> catalogue_;
    std::vector<int> numbers_;
    Blueprint_Class tier_ = Blueprint_Class::Basic;
    int discount_ = 0, price_ = 0, missing_ = 0;
    bool soldOut_ = false, outOfStock_ = true;
    std::size_t showing_ = 0;
    float pictureTime_ = 0;
};

} // namespace blueprints::market
