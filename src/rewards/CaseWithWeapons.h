#pragma once

#include "state/Vocabulary.h"
#include "weapons/WeaponData.h"

namespace rewards {

using state::CaseTier;
using weapons::WeaponDataForGeneration;
using weapons::WeaponGenerated;

// One case: the weapons it can yield, drawn when it was granted, and its `CaseURL`: "?CaseType=" and the scrambled
// tier name, then the record of every weapon (name, combination and stickers only).
struct CaseWithWeapons {
    CaseTier tierOfCase = CaseTier::Common;
    std::vector<WeaponGenerated> containingWeapons;
    std::string caseURL;

    // Draws every group from the catalogue's list of its tier, by weight, each weapon with a drawn combination.
    void generateCaseWithWeapons(CaseTier tier, const std::vector<WeaponDataForGeneration>& dataToGenerateWeapons);

    // Rebuilds the case from its record, kept verbatim. A part that does not read is skipped.
    void loadCaseWithWeapons(std::string_view caseDataStr);
};

// The groups of a case of each tier: as granted, and as restored from the counts of a cloud copy.
std::vector<WeaponDataForGeneration> compositionOf(CaseTier tier);
std::vector<WeaponDataForGeneration> cloudCompositionOf(CaseTier tier);

// What a combination's battle-point share is multiplied by for a weapon of the tier: Common 1 to Special 4.
int tierFactor(weapons::WeaponTier tier);

} // namespace rewards
