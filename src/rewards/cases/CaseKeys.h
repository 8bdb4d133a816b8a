#pragma once

#include "state/Vocabulary.h"

#include <optional>

// The player's keys by case tier, through the game state's per-tier operations. The Rented tier has no keys.
namespace rewards::cases {

// The count of a tier's keys; empty where the stored count does not read or the tier has none.
std::optional<int> keysOf(state::CaseTier tier);
bool hasKeyFor(state::CaseTier tier);
void spendKeyFor(state::CaseTier tier);
void addKeysFor(state::CaseTier tier, int count);

} // namespace rewards::cases
