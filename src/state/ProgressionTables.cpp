/*
 * Reads the progression asset into one table object, field by field, and hands out a single shared
 * copy. Each list is compared with its fixed length after reading; a mismatch is reported against
 * that list and loading goes on, so code that indexes the tables has to check their actual size.
 */
#include "state/ProgressionTables.h"

#include "platform/core/Data.h"

namespace state {
namespace {

// Reports through the list itself, so that the message points at the faulty field; the entries
// already read stay.
void expectCount(const core::Data& list, std::size_t count, std::size_t wanted) {
    if (count != wanted) list.reject(fmt::format("expected {} entries, found {}", wanted, count));
}

} // namespace

ProgressionTables ProgressionTables::load() {
    const core::Data file = core::Data::loadAsset(kPath);
    ProgressionTables tables;

    tables.battlePointSteps = file["battlePointSteps"].as<std::vector<int>>();
    expectCount(file["battlePointSteps"], tables.battlePointSteps.size(), kBattlePointSteps);
    tables.levelRewards = file["levelRewards"].as<std::vector<std::string>>();
    expectCount(file["levelRewards"], tables.levelRewards.size(), kLevelRewards);

    const core::Data points = file["battlePoints"];
    tables.factor = points["factor"].as<float>();
    tables.baseEasy = points["baseEasy"].as<float>();
    tables.baseMedium = points["baseMedium"].as<float>();
    tables.baseHard = points["baseHard"].as<float>();
    tables.baseOnline = points["baseOnline"].as<float>();

    const std::vector<core::Data> levels = file["experienceLevels"].items();
    expectCount(file["experienceLevels"], levels.size(), kExperienceLevels);
    // One pass fills the three lists side by side, so they have equal length and the same index
    // means the same level, even when the count is wrong.
    for (const core::Data& level : levels) {
        tables.experienceNeeded.push_back(level["needed"].as<int>());
        tables.experienceGold.push_back(level["gold"].as<int>());
        tables.experienceDiamonds.push_back(level["diamonds"].as<int>());
    }

    tables.startingGold = file["startingGold"].as<int>();
    tables.oneSpinGoldCost = file["oneSpinGoldCost"].as<int>();
    const core::Data blueprints = file["blueprints"];
    tables.basicBlueprintPrice = blueprints["basicPrice"].as<int>();
    tables.rareBlueprintPrice = blueprints["rarePrice"].as<int>();
    tables.epicBlueprintPrice = blueprints["epicPrice"].as<int>();
    tables.uniqueBlueprintPrice = blueprints["uniquePrice"].as<int>();
    tables.featuredBlueprintDiscount = blueprints["featuredDiscount"].as<int>();
    tables.packageDiscounts = blueprints["packageDiscounts"].as<std::vector<int>>();
    expectCount(blueprints["packageDiscounts"], tables.packageDiscounts.size(), kPackageSizes);
    return tables;
}

// Loaded at the first call, which the language guarantees to happen once even with several
// threads. Later changes to the asset show only in a new process.
const ProgressionTables& progressionTables() {
    static const ProgressionTables tables = ProgressionTables::load();
    return tables;
}

} // namespace state
