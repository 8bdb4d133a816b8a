/*
 * Turns the weapons of a case into whole-number weights, and these into percentages to show and a
 * winner to draw. `chancesToWin` comes first; its list keeps the order of `containingWeapons`, so
 * the index from `drawWinner` points straight at the winning weapon. Changing how a weight is made
 * therefore changes both the shown odds and the real ones.
 */
#include "rewards/cases/CaseOdds.h"

#include "platform/core/NumberText.h"
#include "weapons/AllWeaponsVisualData.h"

#include <cmath>
#include <limits>

namespace rewards::cases {

float ItemFactors::of(WeaponTier tier) const {
    switch (tier) {
    case WeaponTier::Common: return common;
    case WeaponTier::Rare: return rare;
    case WeaponTier::Epic: return epic;
    case WeaponTier::Special: return special;
    case WeaponTier::Base: return 1;
    }
    return 1;
}

// Weapons below or above the case's own tier are scaled down, except Special ones, which keep
// factor 1 in each case.
ItemFactors itemFactorsOf(CaseTier tier) {
    switch (tier) {
    case CaseTier::Common: return {1, 0.5f, 0.25f, 1};
    case CaseTier::Rare: return {0.5f, 1, 0.5f, 1};
    case CaseTier::Epic: return {0.25f, 0.5f, 1, 1};
    case CaseTier::Special:
    case CaseTier::Rented: return {1, 1, 1, 1};
    }
    return {};
}

std::vector<int> chancesToWin(const CaseWithWeapons& shownCase) {
    const ItemFactors factors = itemFactorsOf(shownCase.tierOfCase);
    const weapons::AllWeaponsVisualData* catalogue = weapons::AllWeaponsVisualData::Instance();
    std::vector<int> weights;
    weights.reserve(shownCase.containingWeapons.size());
    for (const WeaponGenerated& weapon : shownCase.containingWeapons) {
        const float factor = factors.of(weapon.tierOfWeapon);
        // A Common weapon of weight 25 in a Rare case gives 0.5 * 25 = 12.5, which rounds up to
        // 13.
        float d = factor * static_cast<float>(weapon.dropFactorChance);
        if (!weapon.attachablesOfWeaponUniqueName.empty()) {
            // Stays 0, and so ends as weight 1, when there is no catalogue or no entry for the
            // weapon's model.
            d = 0;
            if (catalogue) {
                for (const weapons::WeaponAttachablesForModel& model : catalogue->weaponsAttachablesDataList) {
                    if (model.modelOfWeapon != weapon.modelOfWeapon ||
                        model.subModelOfWeapon != weapon.subModelOfWeapon)
                        continue;
                    float sum = 0, e = 0;
                    for (const weapons::WeaponAttachablesCombination& combination :
                         model.weaponsAttachablesCombinationList) {
                        sum += static_cast<float>(combination.chanceFactorToWin);
                        if (combination.uniqueNameOfAttachableCombination == weapon.attachablesOfWeaponUniqueName)
                            e = static_cast<float>(combination.chanceFactorToWin);
                    }
                    // With a combination of weight 10 out of 40, the same weapon gives 0.5 * (0.25
                    // * 25) = 3.125, so 4. If all combinations weigh 0, this is 0 / 0, not a
                    // number, and the check below turns it into 1.
                    d = factor * ((e / sum) * static_cast<float>(weapon.dropFactorChance));
                }
            }
        }
        // Weights round up, and a weapon that would weigh nothing (or whose share is undefined) still weighs 1.
        const float rounded = std::ceil(d);
        // The cap is applied before the cast because converting a float beyond the range of `int`
        // is undefined.
        constexpr int kLargestWeight = std::numeric_limits<int>::max() / 64;
        constexpr auto kLargest = static_cast<float>(kLargestWeight);
        weights.push_back(std::isfinite(rounded) && rounded >= 1 ? static_cast<int>(std::min(rounded, kLargest)) : 1);
    }
    return weights;
}

// Returns fractions, not percents: weights 1 and 3 give 0.25 and 0.75. A sum of 0 gives zeros
// instead of a division by zero.
std::vector<float> percentagesOf(const std::vector<int>& weights) {
    long long sum = 0;
    for (int weight : weights)
        sum += weight;
    std::vector<float> shares;
    shares.reserve(weights.size());
    for (int weight : weights)
        shares.push_back(sum > 0 ? static_cast<float>(weight) / static_cast<float>(sum) : 0);
    return shares;
}

// For weights 13, 4, 1 the draw lies in 0 to 17: up to 12 gives index 0, 13 to 16 index 1, and 17
// index 2. An empty list also returns 0, so the caller must check for weapons before using the
// index.
int drawWinner(const std::vector<int>& weights, core::Random& random) {
    long long sum = 0;
    for (int weight : weights)
        sum += std::max(weight, 0);
    const int below = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    const long long drawn = below > 0 ? random.range(0, below) : 0;
    long long running = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        running += std::max(weights[index], 0);
        if (running > drawn) return static_cast<int>(index);
    }
    return 0;
}

// Each share is rounded on its own, so the texts need not add up to 100%: three equal weapons show
// 33.33% each.
std::string percentText(float probability) { return core::fixed(probability * 100, 2) + "%"; }

} // namespace rewards::cases
