/*
 * Sets the blackboard to a new game's state, clears what belongs to one match, and holds the store
 * functions behind some of its properties. A full reset first takes the field initializers and
 * then lays the progression tables' values over them. The store functions limit or replace an
 * incoming value, keep the previous one or raise an event, and work on the one `GlobalVars`. The
 * helpers at the end read a tier from a weapon's name and add to counts without overflow.
 */
#include "state/GlobalVars.h"

#include "platform/core/ProcessState.h"
#include "state/PlayerSaveData.h"
#include "state/ProgressionTables.h"

namespace state {
namespace {

// Hooks both global stores to the restart, the blackboard first and the save data second.
const core::ResetOnRestart resetBlackboard{[] {
    GlobalVars.reset();
    PlayerSaveData.reset();
}};

} // namespace

std::map<int, WeaponModel> BlackboardFields::defaultIndexToWeaponURL() {
    using enum WeaponModel;
    // Numbers 9 and 10 have no weapon, so look up with `find`; `operator[]` would insert an entry
    // for them.
    return {{1, Melee}, {2, Glock},  {3, Fiveseven}, {4, USP},     {5, Deagle}, {6, Tec9}, {7, M3Super90},
            {8, BM4},   {11, Mac10}, {12, P90},      {13, MP5S},   {14, UMP45}, {15, AUG}, {16, FrenchAssault},
            {17, AK47}, {18, M4A1},  {19, SG556},    {20, Magnum}, {21, Scout}};
}

std::map<WeaponModel, std::string> BlackboardFields::defaultBaseWeaponNames() {
    std::map<WeaponModel, std::string> names;
    for (const WeaponModel model : kChoosableModels)
        names.emplace(model, fmt::format("{}_Base_1", core::nameOf(model)));
    // Melee does not follow the pattern of the loop. The assignment replaces an entry the loop
    // made, or adds one if it made none.
    names[WeaponModel::Melee] = "Bajonett_Melee_Base_1";
    return names;
}

void Blackboard::reset() {
    // Must come first: it overwrites all the base fields, including the ones filled from the
    // tables below.
    static_cast<BlackboardFields&>(*this) = BlackboardFields{};

    const ProgressionTables& tables = progressionTables();
    goldCurrencyCurrent.raw() = tables.startingGold;
    _oneSpinGoldCost = tables.oneSpinGoldCost;
    NextLevelNeededExperience = tables.experienceNeeded;
    NextLevelGoldPrize = tables.experienceGold;
    NextLevelDiamondsPrize = tables.experienceDiamonds;
    NextLevelNeededBattlePoints = tables.battlePointSteps;
    NextLevelReward = tables.levelRewards;
    BP_FACTOR = tables.factor;
    BP_BASE_SP_EASY = tables.baseEasy;
    BP_BASE_SP_MED = tables.baseMedium;
    BP_BASE_SP_HARD = tables.baseHard;
    BP_BASE_MP = tables.baseOnline;
    pricesForOneBasicBlueprint = tables.basicBlueprintPrice;
    pricesForOneRareBlueprint = tables.rareBlueprintPrice;
    pricesForOneEpicBlueprint = tables.epicBlueprintPrice;
    pricesForOneUniqueBlueprint = tables.uniqueBlueprintPrice;
    discountForFeaturedBlueprint = tables.featuredBlueprintDiscount;
    discountPriceForBlueprintPackages = tables.packageDiscounts;

    for (core::Event<>* event : {&PromotionActivatedChangedEvent, &PlayerLeveledUpEvent, &PistolWeaponHasBeenTaken,
                                 &HeavyWeaponHasBeenTaken, &ZoomButtonClickedEvent})
        event->clear();
}

// The smaller reset, which keeps the bomb's holder, the team change times and the planted bomb;
// `resetGameVars` clears those too.
void Blackboard::resetGameVarsChangeTeamOnly() {
    isZoomButtonHolded = false;
    thePlayerIsFlashed = false;
    isPlayerAliveOnEndOfDefuseRound = false;
    isDefuseKitBuyed = false;
}

void Blackboard::resetGameVars() {
    resetGameVarsChangeTeamOnly();
    playerHoldingTheBomb.clear();
    lastChangeTeamAttemptTime.clear();
    bombPlantedObject = nullptr;
}

void Blackboard::zoomButtonClicked() {
    // Set before the event is raised, so listeners already see the button as held.
    isZoomButtonHolded = true;
    ZoomButtonClickedEvent.raise();
}

void Blackboard::setSpecialOfferPurchase(specialOfferPurchasesType specOfferType, std::string URLsettings) {
    _specialOfferPuchaseTypeSelected = specOfferType;
    _specialOfferPurchaseSpecialCaseURL = std::move(URLsettings);
}

// The old amount is recorded before it is overwritten. A negative amount becomes 0: storing -20
// over 50 records 50 and leaves 0. Diamonds and reel spins follow the same order.
void PropertyStores::storeGold(int& stored, int value) {
    GlobalVars.goldCurrencyCurrent_Last = KriptiraneEasy::kriptirai(std::to_string(stored));
    stored = std::max(value, 0);
}

void PropertyStores::storeDiamonds(int& stored, int value) {
    GlobalVars.diamondCurrencyCurrent_Last = KriptiraneEasy::kriptirai(std::to_string(stored));
    stored = std::max(value, 0);
}

void PropertyStores::storeReelSpins(int& stored, int value) {
    GlobalVars.reelSpinNum_Last = KriptiraneEasy::kriptirai(std::to_string(stored));
    stored = std::max(value, 0);
}

void PropertyStores::storeExperience(int& stored, int value) {
    const std::vector<int>& table = GlobalVars.NextLevelNeededExperience;
    // Experience is capped at the table's last entry; the emptiness test guards `back()`, and with
    // an empty table there is no cap.
    stored = !table.empty() && value > table.back() ? table.back() : value;
}

void PropertyStores::storePlayerName(std::string& stored, std::string value) {
    // An empty name and the literal "PlayerName" both count as no name and are replaced by a
    // generated one.
    stored = value == "PlayerName" || value.empty() ? Blackboard::autoGeneratePlayerName() : std::move(value);
}

// The event follows the assignment, so listeners read the new value. It is raised even if the
// value is the same as before, as with the two skins below.
void PropertyStores::storePromotion(std::string& stored, std::string value) {
    stored = std::move(value);
    GlobalVars.PromotionActivatedChangedEvent.raise();
}

void PropertyStores::storePistolSkin(std::string& stored, std::string value) {
    stored = std::move(value);
    GlobalVars.PistolWeaponHasBeenTaken.raise();
}

void PropertyStores::storeHeavySkin(std::string& stored, std::string value) {
    stored = std::move(value);
    GlobalVars.HeavyWeaponHasBeenTaken.raise();
}

WeaponTier tierOfName(std::string_view uniqueName) {
    constexpr std::array<std::pair<std::string_view, WeaponTier>, 4> kMarkers{{{"_C_", WeaponTier::Common},
                                                                               {"_R_", WeaponTier::Rare},
                                                                               {"_E_", WeaponTier::Epic},
                                                                               {"_S_", WeaponTier::Special}}};
    // The first marker in table order decides, not the first in the name: a name with both "_R_"
    // and "_C_" is Common. The underscores on both sides are part of the match.
    for (const auto& [marker, tier] : kMarkers) {
        if (uniqueName.find(marker) != std::string_view::npos) return tier;
    }
    return WeaponTier::Base;
}

// For counts that may not go below zero: 5 changed by -8 gives 0. The sum is made in `long long`,
// so a result beyond the range of `int` is clamped instead of overflowing.
int changedCount(int count, long long change) {
    return static_cast<int>(std::clamp<long long>(count + change, 0, std::numeric_limits<int>::max()));
}

// Unlike `changedCount` this keeps negative results: 5 and -8 give -3.
int saturatingAdd(int count, long long change) {
    return static_cast<int>(
        std::clamp<long long>(count + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace state
