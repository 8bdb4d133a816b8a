/*
 * Finds a weapon by its case and position, draws its multiplier and turns a win into saved state.
 * grantWonWeapon relies on caseWeaponAt for its index checks and calls drawBattlePointMultiplier
 * only when the record has no multiplier yet. It then changes the owned weapons and the case list
 * together, before a single save.
 */
#include "rewards/cases/WonWeaponGrant.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "rewards/CasesWithWeaponsController.h"
#include "state/GlobalVars.h"
#include "state/Scrambler.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponsOwnedData.h"

namespace rewards::cases {

namespace {

using state::GlobalVars;

} // namespace

// The pointer leads into the case list itself, so it must not be used once a case has been added
// or erased; copy the weapon to keep it longer.
const WeaponGenerated* caseWeaponAt(int caseIndex, int weaponIndex) {
    CasesWithWeaponsController* cases = CasesWithWeaponsController::Instance();
    if (!cases || caseIndex < 0 || static_cast<std::size_t>(caseIndex) >= cases->allCasesList.size()) return nullptr;
    const auto& weapons = cases->allCasesList[static_cast<std::size_t>(caseIndex)].containingWeapons;
    if (weaponIndex < 0 || static_cast<std::size_t>(weaponIndex) >= weapons.size()) return nullptr;
    return &weapons[static_cast<std::size_t>(weaponIndex)];
}

float drawBattlePointMultiplier(const WeaponGenerated& weapon, core::Random& random) {
    float bp = 0;
    const weapons::AllWeaponsVisualData* catalogue = weapons::AllWeaponsVisualData::Instance();
    if (!catalogue) return bp;
    if (!weapon.attachablesOfWeaponUniqueName.empty()) {
        for (const weapons::WeaponAttachablesCombination* combination : catalogue->AllWeaponsAttachablesCombinations) {
            if (combination->uniqueNameOfAttachableCombination != weapon.attachablesOfWeaponUniqueName) continue;
            const int m = random.range(combination->bpMultiplier_from, combination->bpMultiplier_to + 1);
            // With a tier factor of 2 and a draw of 12 the combination adds 2 * 12 / 10 = 2.4; a
            // draw of 15 for the catalogue entry below adds 1.5, which makes 3.9 in all.
            bp += static_cast<float>(tierFactor(weapon.tierOfWeapon)) * static_cast<float>(m) / 10;
        }
    }
    for (const weapons::WeaponVisualData* entry : weapons::AllWeaponsVisualData::generatedList(weapon.tierOfWeapon)) {
        if (entry->uniqueName != weapon.uniqueName) continue;
        const int m = random.range(entry->bpMultiplier_from, entry->bpMultiplier_to + 1);
        bp += static_cast<float>(m) / 10;
    }
    return bp;
}

std::optional<std::string> grantWonWeapon(int caseIndex, int weaponIndex, core::Random& random) {
    const WeaponGenerated* won = caseWeaponAt(caseIndex, weaponIndex);
    if (!won) return std::nullopt;
    // A copy, since the erase below ends the life of the weapon that `won` points to.
    std::string record = won->weaponURL;
    if (!core::contains(record, "bp=")) {
        const float bp = drawBattlePointMultiplier(*won, random);
        record += "()bp=" + state::KriptiraneShort::kriptirai(core::shortest(bp)) + "()lvlPl=" +
                  state::KriptiraneShort::kriptirai(std::to_string(GlobalVars.PlayerCurrentLevel_BattlePointsSystem()));
    }
    GlobalVars.allWeaponsOwnedURL.insert(GlobalVars.allWeaponsOwnedURL.begin(), record);
    // The instance needs no null check here: caseWeaponAt has just found the weapon through it.
    auto& list = CasesWithWeaponsController::Instance()->allCasesList;
    list.erase(list.begin() + caseIndex);
    if (weapons::WeaponsOwnedData* owned = weapons::WeaponsOwnedData::Instance()) owned->loadAllWeaponsOwned();
    GlobalVars.SaveGameData();
    GlobalVars.isThereChangeSinceLastCloudSave = true;
    return record;
}

} // namespace rewards::cases
