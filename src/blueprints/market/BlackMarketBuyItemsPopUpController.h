#pragma once

#include "blueprints/BlueprintDataClass.h"
#include "blueprints/CountUpBar.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>

// The black market's buy popup: the offer's blueprints on cards, their count, the discount and the total. Buy
// charges the total (diamonds for Unique, gold otherwise) once per opening, completes every bought blueprint, lists
// the newly completed ones, discards the reel's held deck and stores the wallet and the counts in one save; then the
// bought blueprints come up one after another on the purchased card, 1.2 s apart, and Continue shows the market's
// offers again. A wallet that cannot pay shows the matching popup and changes nothing.
namespace blueprints::market {

class BlackMarketController;

// One blueprint on a card of the popup, or on the purchased card, where its bar fills up to full.
class BlackMarketBuyableObject : public scene::Behaviour {
public:
    core::Handle<ui::Text> ObjectName, ObjectDescription, ObjectTypeNameText, ObjectMultiplierValueText,
        howManyBlueprintsYouHave;
    core::Handle<ui::Image> fillBarOfBlueprints;
    core::Handle<scene::Object> soldOutObject;
    core::Handle<CountUpBar> bar;                    // On the purchased card.
    core::Handle<audio::AudioSource> cardBuyedSound; // Played as the purchased card shows a bought blueprint.
    std::function<void(const Blueprint&)> dress;

    // Shows the blueprint at `number` of the tier's full list, as it stands or, with `collectedBefore`, as bought.
    void representCard(BlueprintDataClass& catalogue, Blueprint_Class tier, int number,
                       std::optional<int> collectedBefore = std::nullopt);
};

class BlackMarketBuyItemsPopUpController : public scene::Behaviour {
public:
    static constexpr float kSecondsBetweenCards = 1.2f;

    std::vector<core::Handle<BlackMarketBuyableObject>> cards;
    core::Handle<ui::Text> discountText, numOfItemsText, itemOrItemsText, totalPriceText;
    core::Handle<scene::Object> CoinIconImage, DiamondIconImage, NotEnoughGoldPopUpInst, NotEnoughDiamondsPopUpInst,
        PurchasedCardsPopUpInst, ContinueButtonInst, BuyButtonInst;
    core::Handle<BlackMarketBuyableObject> BlackMarketPurchasedObjectInst;
    BlackMarketController* BlackMarketControllerInst = nullptr;

    void generateBuyableObjects(const std::vector<int>& blueprintNums, Blueprint_Class tier, int discountValue,
                                int totalPriceValue);
    // False when nothing was bought: already bought in this opening, or the wallet is short.
    bool BuyButton_Pressed();
    void CancelButton_Pressed();
    void continueButtonPressed();

    int totalPrice() const { return totalPrice_; }
    Blueprint_Class blueprintClass() const { return tier_; }

private:
    void animatePurchasedCards();

    core::Handle<BlueprintDataClass> catalogue_;
    std::vector<int> numbers_, before_;
    Blueprint_Class tier_ = Blueprint_Class::Basic;
    int discount_ = 0, totalPrice_ = 0;
    std::size_t showing_ = 0;
    bool bought_ = false;
};

} // namespace blueprints::market
