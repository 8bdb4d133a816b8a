/*
 * Builds the market's selection and hands the offers to the cards. A short-lived Draw lists the
 * to-win blueprints in one pool per tier, settles how many cards each tier gets, forms packages,
 * then fills the remaining cards with single blueprints. Each step takes what it offers out of the
 * pool, which is what prevents repeats. The controller decides whether the kept selection can
 * still be shown or a new one is drawn, and keeps the result in GlobalVars, from which the cards
 * are filled.
 */
#include "blueprints/market/BlackMarketController.h"

#include "blueprints/market/BlackMarketBuyItemsPopUpController.h"
#include "blueprints/market/BlackMarketBuyObjRepresenter.h"
#include "blueprints/market/BlackMarketRefreshTimer.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <algorithm>
#include <set>

namespace blueprints::market {

namespace {

constexpr std::string_view kMixedGroup = "Random";

// Both ends included; `from` where the range is empty.
int between(core::Random& random, int from, int to) { return random.range(from, to + 1); }

// A blueprint can stand both in available and in groups, so one taken from either list must leave
// the other too. target is the planned number of cards, possible the number after the extra card
// and the passing on of shortfalls, and cards the number already made.
struct TierPool {
    std::vector<Blueprint*> available;
    std::vector<std::vector<std::string>> groups; // The group's name first, then its blueprints' names.
    int target = 0, possible = 0, cards = 0;

    int supply() const { return static_cast<int>(available.size()); }

    void removeAvailable(std::string_view name) {
        const auto found = std::ranges::find_if(
            available, [&](const Blueprint* blueprint) { return blueprint->UniqueNameOfTheBlueprint == name; });
        if (found != available.end()) available.erase(found);
    }
};

void removeFirst(std::vector<int>& list, int value) {
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

// Listing a tier once gives each tier that may form packages the same chance of being picked.
void addOnce(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

// Good for a single run: run() uses up the pools and moves offers_ out. The order of its steps
// matters, since packages need the final card counts and single cards take what the packages
// leave.
class Draw {
public:
    Draw(BlueprintDataClass& catalogue, core::Random& random, std::array<int, 4> targets, int maxInPackage,
         int maxPackages)
        : random_(random), maxInPackage_(maxInPackage), maxPackages_(maxPackages) {
        for (std::size_t t = 0; t < pools_.size(); ++t) {
            pools_[t].target = pools_[t].possible = targets[t];
            fillPool(catalogue, kTiers[t], pools_[t]);
        }
        // The extra card raises possible but not target, so a tier with fewer blueprints than its
        // target loses it again in calculatePossibleBlueprints(). With targets 1, 1, 2 and 2 a
        // draw makes at most 7 cards.
        pools_[static_cast<std::size_t>(between(random_, 0, 3))].possible += 1;
    }

    std::vector<BlackMarketOffer> run() {
        if (std::ranges::all_of(pools_, [](const TierPool& pool) { return pool.available.empty(); })) return {};
        calculatePossibleBlueprints();
        int supply = 0, cards = 0;
        for (const TierPool& pool : pools_) {
            supply += pool.supply();
            cards += pool.possible;
        }
        // A package spends several blueprints on one card. With no more blueprints than cards that
        // would leave cards unfilled, so then each blueprint is sold singly.
        if (supply > cards) generatePossiblePackages();
        generateSingleBlueprints();
        // Shuffles from front to back: each place swaps with itself or a later one, so the offers
        // don't keep the order in which they were built.
        for (std::size_t i = 0; i < offers_.size(); ++i)
            std::swap(offers_[i], offers_[static_cast<std::size_t>(
                                      between(random_, static_cast<int>(i), static_cast<int>(offers_.size()) - 1))]);
        return std::move(offers_);
    }

private:
    static void fillPool(BlueprintDataClass& catalogue, Blueprint_Class tier, TierPool& pool) {
        std::vector<std::vector<std::string>> groups;
        for (Blueprint* blueprint : catalogue.toWinList(tier)) {
            // Left out of both lists, so neither a package nor a single card can offer them.
            if (blueprint->TypeOfTheBlueprint == Blueprint_Type::MoneyCard ||
                blueprint->TypeOfTheBlueprint == Blueprint_Type::DiamondCard)
                continue;
            pool.available.push_back(blueprint);
            auto group = std::ranges::find_if(
                groups, [&](const auto& names) { return names.front() == blueprint->SubNameOfBlueprint; });
            if (group == groups.end()) group = groups.insert(groups.end(), {blueprint->SubNameOfBlueprint});
            group->push_back(blueprint->UniqueNameOfTheBlueprint);
        }
        // The first entry is the group's own name, so a size of 3 means two blueprints. Those of
        // smaller groups stay in available and can still be sold singly or in a mixed package.
        for (std::vector<std::string>& group : groups)
            if (group.size() >= 3) pool.groups.push_back(std::move(group));
    }

    // A short tier keeps one card per blueprint and passes on the rest: with a target of 2 and no
    // blueprints, it passes on 2. A tier with more blueprints than its target may form packages;
    // one that holds exactly its target may not.
    void calculatePossibleBlueprints() {
        for (std::size_t t = 0; t < pools_.size(); ++t) {
            TierPool& pool = pools_[t];
            if (pool.supply() < pool.target) {
                pool.possible = pool.supply();
                addRemainingBlueprints(pool.target - pool.supply());
                removeFirst(packageTiers_, static_cast<int>(t));
            } else if (pool.supply() > pool.target) {
                addOnce(packageTiers_, static_cast<int>(t));
            }
        }
    }

    // Each pass either places the whole shortfall or fills one tier up to its supply, so the loop
    // ends. With a shortfall of 3, a tier with 1 card and 3 blueprints goes up to 3 cards and
    // leaves 1 for the next spare tier.
    void addRemainingBlueprints(int shortfall) {
        while (shortfall > 0) {
            const auto spare =
                std::ranges::find_if(pools_, [](const TierPool& pool) { return pool.possible < pool.supply(); });
            if (spare == pools_.end()) return;
            const int u = static_cast<int>(spare - pools_.begin());
            const int sum = spare->possible + shortfall;
            if (sum <= spare->supply()) {
                spare->possible = sum;
                if (sum < spare->supply()) addOnce(packageTiers_, u);
                return;
            }
            spare->possible = spare->supply();
            removeFirst(packageTiers_, u);
            shortfall = sum - spare->supply();
            // Unique comes last in the search, so once it is the one being filled no earlier tier
            // has anything to spare.
            if (kTiers[static_cast<std::size_t>(u)] == Blueprint_Class::Unique) return;
        }
    }

    void generatePossiblePackages() {
        // An upper limit, not a promise: an attempt that yields no package still counts.
        const int attempts = between(random_, 1, maxPackages_);
        for (int attempt = 0; attempt < attempts && !packageTiers_.empty(); ++attempt) {
            // A package takes up a card, so a tier whose cards are all made can't form another.
            for (std::size_t t = 0; t < pools_.size(); ++t)
                if (pools_[t].cards >= pools_[t].possible) removeFirst(packageTiers_, static_cast<int>(t));
            if (packageTiers_.empty()) return;
            const int tier = packageTiers_[static_cast<std::size_t>(
                between(random_, 0, static_cast<int>(packageTiers_.size()) - 1))];
            // A tier without groups falls back to a mixed package, because the same-group branch
            // needs at least one group to pick from.
            const bool sameGroup =
                between(random_, 0, 1) == 0 && !pools_[static_cast<std::size_t>(tier)].groups.empty();
            formApackageWithBlueprints(static_cast<std::size_t>(tier), sameGroup);
        }
    }

    // The size after the checks that keep the tier able to fill its cards, or 0 for no package.
    static int checkedSize(const TierPool& pool, int size) {
        if (pool.supply() < 2) return 0;
        // With 6 blueprints and 3 possible cards, a size of 5 is cut to 3 so that 3 blueprints
        // stay behind. With 4 blueprints and 3 cards only 1 could go, which is too few for a
        // package.
        if (pool.supply() - size < pool.possible) size = pool.supply() - pool.possible;
        return size < 2 ? 0 : size;
    }

    // Takes its blueprints out of the pool one by one and counts as one card, however many it
    // holds. When the size comes out as 0 it returns before anything is added, so the pool and the
    // offers stay as they were.
    void formApackageWithBlueprints(std::size_t t, bool sameGroup) {
        TierPool& pool = pools_[t];
        const std::string tier{tierWord(kTiers[t])};
        if (sameGroup) {
            const std::size_t g =
                static_cast<std::size_t>(between(random_, 0, static_cast<int>(pool.groups.size()) - 1));
            const int names = static_cast<int>(pool.groups[g].size()) - 1;
            // Above a bound of 2 the largest size is one below the bound. With a maximum of 5, a
            // group of 4 names asks for 2 or 3 blueprints and a group of 7 for 2 to 5;
            // checkedSize() may still lower that.
            const int bound = std::min(maxInPackage_ + 1, names);
            const int size = checkedSize(pool, bound <= 2 ? 2 : between(random_, 2, bound - 1));
            if (size == 0) return;
            BlackMarketOffer& offer = offers_.emplace_back(BlackMarketOffer{tier, pool.groups[g].front()});
            for (int i = 0; i < size; ++i) {
                std::vector<std::string>& group = pool.groups[g];
                // Starts at 1 because entry 0 is the group's name.
                const std::size_t pick =
                    static_cast<std::size_t>(between(random_, 1, static_cast<int>(group.size()) - 1));
                offer.push_back(group[pick]);
                // The name is passed as a view into the group, so its entry may be erased only
                // after this call.
                pool.removeAvailable(group[pick]);
                group.erase(group.begin() + static_cast<std::ptrdiff_t>(pick));
                // Only the group's name is left. The loop must stop once the group is erased,
                // since g would then mean another group or lie past the end.
                if (group.size() <= 1) {
                    pool.groups.erase(pool.groups.begin() + static_cast<std::ptrdiff_t>(g));
                    break;
                }
                if (pool.available.empty()) break;
            }
        } else {
            const int size = checkedSize(pool, between(random_, 2, maxInPackage_));
            if (size == 0) return;
            BlackMarketOffer& offer = offers_.emplace_back(BlackMarketOffer{tier, std::string{kMixedGroup}});
            for (int i = 0; i < size; ++i) {
                const std::size_t pick = static_cast<std::size_t>(between(random_, 0, pool.supply() - 1));
                const Blueprint& blueprint = *pool.available[pick];
                offer.push_back(blueprint.UniqueNameOfTheBlueprint);
                bool groupsRunOut = false;
                const auto group = std::ranges::find_if(
                    pool.groups, [&](const auto& names) { return names.front() == blueprint.SubNameOfBlueprint; });
                // Same-group packages pick from groups, so a name taken here must leave its group
                // as well or it could be offered twice. A blueprint whose group is not listed
                // needs no such step.
                if (group != pool.groups.end()) {
                    std::erase(*group, blueprint.UniqueNameOfTheBlueprint);
                    if (group->size() <= 1) {
                        pool.groups.erase(group);
                        groupsRunOut = pool.groups.empty();
                    }
                }
                pool.available.erase(pool.available.begin() + static_cast<std::ptrdiff_t>(pick));
                if (groupsRunOut || pool.available.empty()) break;
            }
        }
        ++pool.cards;
    }

    void generateSingleBlueprints() {
        for (std::size_t t = 0; t < pools_.size(); ++t) {
            TierPool& pool = pools_[t];
            // The extra card can put possible above the supply: 2 blueprints and 3 possible cards
            // give 2 singles.
            const int singles = std::min(pool.supply(), pool.possible - pool.cards);
            for (int i = 0; i < singles; ++i) {
                const std::size_t pick = static_cast<std::size_t>(between(random_, 0, pool.supply() - 1));
                const Blueprint& blueprint = *pool.available[pick];
                offers_.push_back({std::string{tierWord(kTiers[t])}, blueprint.SubNameOfBlueprint,
                                   blueprint.UniqueNameOfTheBlueprint});
                pool.available.erase(pool.available.begin() + static_cast<std::ptrdiff_t>(pick));
                ++pool.cards;
            }
        }
    }

    core::Random& random_;
    int maxInPackage_, maxPackages_;
    std::array<TierPool, 4> pools_;
    // Indexes into pools_ and kTiers of the tiers that may form a package.
    std::vector<int> packageTiers_;
    std::vector<BlackMarketOffer> offers_;
};

} // namespace

std::vector<BlackMarketOffer> BlackMarketController::draw(BlueprintDataClass& catalogue, core::Random& random,
                                                          std::array<int, 4> targets, int maxInPackage,
                                                          int maxPackages) {
    return Draw{catalogue, random, targets, maxInPackage, maxPackages}.run();
}

// An empty selection passes, so the caller tests for that itself. The group name isn't checked,
// and seen spans all offers, so a name repeated in another offer fails too.
bool BlackMarketController::fitsCatalogue(BlueprintDataClass& catalogue, const std::vector<BlackMarketOffer>& offers) {
    std::set<std::string> seen;
    for (const BlackMarketOffer& offer : offers) {
        if (offer.size() < 3) return false;
        const std::optional<Blueprint_Class> tier = parseTier(offer[0]);
        if (!tier || *tier == Blueprint_Class::Bonus) return false;
        for (std::size_t i = 2; i < offer.size(); ++i)
            if (!catalogue.find(*tier, offer[i]) || !seen.insert(offer[i]).second) return false;
    }
    return true;
}

void BlackMarketController::onStart() {
    // Replaces the generator's fixed starting seed before the routine can lead to a draw.
    random_ = core::Random{core::random().bits()};
    startRoutine(startUp());
}

scene::Routine BlackMarketController::startUp() {
    co_await scene::untilFound(catalogue_);
    if (BlackMarketBuyItemsPopUpControllerInst) BlackMarketBuyItemsPopUpControllerInst->object().setActive(false);
    if (BlackMarketRefreshTimerInst) {
        // Must be set before CallStart(): while it is null, the timer's deal() only logs a warning
        // and shows nothing.
        BlackMarketRefreshTimerInst->BlackMarketControllerInst = this;
        BlackMarketRefreshTimerInst->CallStart();
    } else {
        LoadBlackMarketObjToSell();
    }
}

void BlackMarketController::LoadBlackMarketObjToSell() {
    if (!catalogue_) return;
    const auto& kept = state::GlobalVars.blackMarketChoosedObjectsToSell;
    if (kept.empty() || !fitsCatalogue(*catalogue_, kept)) {
        if (!kept.empty()) core::logWarning("The kept black-market offers don't fit the catalogue; new ones are drawn");
        drawAnew();
        return;
    }
    closed_ = false;
    representBlueprintsForSelling();
}

void BlackMarketController::refreshTheBlackMarket() {
    if (catalogue_) drawAnew();
}

void BlackMarketController::drawAnew() {
    std::vector<BlackMarketOffer> offers =
        draw(*catalogue_, random_, cardsToShow, maxBlueprintsInPackage, maxPackagesToOffer);
    state::GlobalVars.blackMarketChoosedObjectsToSell = std::move(offers);
    closed_ = state::GlobalVars.blackMarketChoosedObjectsToSell.empty();
    if (closed_) {
        // Nothing is left to sell: the cards go out of stock, so that none can be pressed.
        core::logInfo("BlackMarket Closed!");
        if (BlackMarketClosedPopUp) BlackMarketClosedPopUp->setActive(true);
        for (const core::Handle<BlackMarketBuyObjRepresenter>& card : BlackMarketObjectsArr)
            if (card) card->showEmpty();
        return;
    }
    // Saved along with the new selection, so that a later load can show these offers instead of
    // drawing again.
    state::GlobalVars.SaveGameData();
    representBlueprintsForSelling();
}

void BlackMarketController::representBlueprintsForSelling() {
    const auto& offers = state::GlobalVars.blackMarketChoosedObjectsToSell;
    // All or nothing: with fewer cards than offers, no card is updated. The default counts can
    // give 7 offers, so the array needs 7 entries to show every such draw.
    if (BlackMarketObjectsArr.size() < offers.size()) return;
    for (std::size_t i = 0; i < BlackMarketObjectsArr.size(); ++i) {
        if (!BlackMarketObjectsArr[i]) continue;
        if (i < offers.size())
            BlackMarketObjectsArr[i]->showBlueprintsForSell(*catalogue_, offers[i]);
        else
            BlackMarketObjectsArr[i]->showEmpty();
    }
}

} // namespace blueprints::market
