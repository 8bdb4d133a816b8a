/*
 * Maps a case tier to the game state's separate key counters and operations, so that callers need
 * no switch of their own. Reading goes through the scrambled counter text, while checking,
 * spending and adding go through the state's own methods.
 */
#include "rewards/cases/CaseKeys.h"

#include "state/GlobalVars.h"

namespace rewards::cases {

namespace {

using state::CaseTier;
using state::GlobalVars;

// Points at the live text in the game state instead of copying it, so each read sees the latest
// count. Null stands for a tier without keys.
const std::string* counterOf(CaseTier tier) {
    switch (tier) {
    case CaseTier::Common: return &GlobalVars.CommonKeysCurrent_Last;
    case CaseTier::Rare: return &GlobalVars.RareKeysCurrent_Last;
    case CaseTier::Epic: return &GlobalVars.EpicKeysCurrent_Last;
    case CaseTier::Special: return &GlobalVars.SpecialKeysCurrent_Last;
    case CaseTier::Rented: return nullptr;
    }
    return nullptr;
}

} // namespace

std::optional<int> keysOf(CaseTier tier) {
    const std::string* counter = counterOf(tier);
    if (!counter) return std::nullopt;
    return state::readScrambledCount<state::Kriptirane>(*counter);
}

// Rented answers false, so a caller that demands a key cannot open a Rented case this way.
bool hasKeyFor(CaseTier tier) {
    switch (tier) {
    case CaseTier::Common: return GlobalVars.checkIfEnoughCommonKeys(1);
    case CaseTier::Rare: return GlobalVars.checkIfEnoughRareKeys(1);
    case CaseTier::Epic: return GlobalVars.checkIfEnoughEpicKeys(1);
    case CaseTier::Special: return GlobalVars.checkIfEnoughSpecialKeys(1);
    case CaseTier::Rented: return false;
    }
    return false;
}

// Reports nothing back, so a caller that must know whether there is a key to spend asks
// `hasKeyFor` first. Rented changes nothing.
void spendKeyFor(CaseTier tier) {
    switch (tier) {
    case CaseTier::Common: GlobalVars.removeCommonKeys(1); break;
    case CaseTier::Rare: GlobalVars.removeRareKeys(1); break;
    case CaseTier::Epic: GlobalVars.removeEpicKeys(1); break;
    case CaseTier::Special: GlobalVars.removeSpecialKeys(1); break;
    case CaseTier::Rented: break;
    }
}

// The count is passed on as given, and keys for Rented are dropped silently.
void addKeysFor(CaseTier tier, int count) {
    switch (tier) {
    case CaseTier::Common: GlobalVars.addCommonKeys(count); break;
    case CaseTier::Rare: GlobalVars.addRareKeys(count); break;
    case CaseTier::Epic: GlobalVars.addEpicKeys(count); break;
    case CaseTier::Special: GlobalVars.addSpecialKeys(count); break;
    case CaseTier::Rented: break;
    }
}

} // namespace rewards::cases
