#pragma once

#include <string>
#include <vector>

namespace state {

// The fixed tables of progression and prices, from assets/progression/progression.json. A faulty file is reported
// with its field; the tables then hold what could be read, which keeps the game going without a level-up.
struct ProgressionTables {
    std::vector<int> battlePointSteps;      // 31 entries
    std::vector<std::string> levelRewards;  // 30 entries
    float factor = 0, baseEasy = 0, baseMedium = 0, baseHard = 0, baseOnline = 0;
    std::vector<int> experienceNeeded, experienceGold, experienceDiamonds; // 28 entries each
    int startingGold = 0;
    int oneSpinGoldCost = 0;
    int basicBlueprintPrice = 0, rareBlueprintPrice = 0, epicBlueprintPrice = 0, uniqueBlueprintPrice = 0;
    int featuredBlueprintDiscount = 0;
    std::vector<int> packageDiscounts; // 5 entries

    static constexpr const char* kPath = "progression/progression.json";
    static constexpr std::size_t kBattlePointSteps = 31;
    static constexpr std::size_t kLevelRewards = 30;
    static constexpr std::size_t kExperienceLevels = 28;
    static constexpr std::size_t kPackageSizes = 5;

    static ProgressionTables load();
};

// Read once per process.
const ProgressionTables& progressionTables();

} // namespace state
