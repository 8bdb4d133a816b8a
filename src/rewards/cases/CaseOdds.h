#pragma once

#include "platform/core/Random.h"
#include "rewards/CaseWithWeapons.h"

#include <vector>

// The odds of a case as its opening screen shows them and its opening draws them: one whole weight a weapon, the
// weapon's catalogue weight times the item factor of its tier in a case of that tier (times its combination's share
// of its model's combinations), rounded up and at least 1. Shown percentages and the draw use the same weights.
namespace rewards::cases {

using weapons::WeaponTier;

struct ItemFactors {
    float common = 1, rare = 1, epic = 1, special = 1;
    float of(WeaponTier tier) const;
};

ItemFactors itemFactorsOf(CaseTier tier);

// One weight a weapon of the case, in the case's order.
std::vector<int> chancesToWin(const CaseWithWeapons& shownCase);

// Each weight over their sum.
std::vector<float> percentagesOf(const std::vector<int>& weights);

// The first weapon whose running sum of weights passes a whole number drawn below their sum.
int drawWinner(const std::vector<int>& weights, core::Random& random);

// "12.50%" for 0.125.
std::string percentText(float probability);

} // namespace rewards::cases
