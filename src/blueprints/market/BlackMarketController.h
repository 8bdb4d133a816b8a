#pragma once

#include "blueprints/BlueprintDataClass.h"
#include "platform/core/Random.h"

#include <string>
#include <vector>

// The black market's selection for one refresh period: single blueprints and packages of one tier that the player
// still lacks, aiming at a number of cards per tier (Basic 1, Rare 1, Epic 2, Unique 2, and one extra card for a tier
// drawn at random). A tier short of blueprints passes its cards to the first tier with spare ones; packages never
// leave a tier unable to fill its cards; no blueprint is offered twice in one draw.
//
// An offer is the tier word, the skin group (or "Random" for a mixed package), then the unique name of each
// blueprint. The selection is kept in the player's state; a kept selection that no longer fits the catalogue is
// drawn anew.
namespace blueprints::market {

using BlackMarketOffer = std::vector<std::string>;

class BlackMarketBuyObjRepresenter;
class BlackMarketBuyItemsPopUpController;
class BlackMarketRefreshTimer;

class BlackMarketController : public scene::Behaviour {
public:
    std::vector<core::Handle<BlackMarketBuyObjRepresenter>> BlackMarketObjectsArr;
    core::Handle<BlackMarketRefreshTimer> BlackMarketRefreshTimerInst;
    core::Handle<BlackMarketBuyItemsPopUpController> BlackMarketBuyItemsPopUpControllerInst;
    core::Handle<scene::Object> BlackMarketClosedPopUp;

    std::array<int, 4> cardsToShow{1, 1, 2, 2}; // Basic, Rare, Epic, Unique.
    int maxBlueprintsInPackage = 5;
    int maxPackagesToOffer = 3;

    void LoadBlackMarketObjToSell();
    void refreshTheBlackMarket();
    bool isClosed() const { return closed_; }
    BlueprintDataClass* catalogue() const { return catalogue_.get(); }

    // The draw itself, on a catalogue and a random source: the selection, or empty when nothing can be offered.
    static std::vector<BlackMarketOffer> draw(BlueprintDataClass& catalogue, core::Random& random,
                                              std::array<int, 4> targets, int maxInPackage, int maxPackages);
    // Whether every offer names a tier and only blueprints of that tier's full list, none twice.
    static bool fitsCatalogue(BlueprintDataClass& catalogue, const std::vector<BlackMarketOffer>& offers);

protected:
    void onStart() override;

private:
    scene::Routine startUp();
    void drawAnew();
    void representBlueprintsForSelling();

    core::Handle<BlueprintDataClass> catalogue_;
    core::Random random_{0xB1AC};
    bool closed_ = false;
};

} // namespace blueprints::market
