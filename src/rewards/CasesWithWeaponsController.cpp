/*
 * Owns the player's cases while the game runs and links itself into the game state as their store.
 * Grants draw new cases and put them at the front of the list, loading rebuilds the list from the
 * stored records, and `storedCases` turns it back into records and counts per tier. A grant or a
 * case from a record marks the state as changed and saves, whereas cases from a cloud copy do
 * neither.
 */
#include "rewards/CasesWithWeaponsController.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace rewards {
namespace {

using state::GlobalVars;

core::Handle<CasesWithWeaponsController> instance;
const core::ResetOnRestart resetInstance{[] { instance = nullptr; }};

// No grant or cloud copy makes more cases than this at once: each holds fifteen drawn weapons.
constexpr int kMostCasesAtOnce = 1000;

} // namespace

CasesWithWeaponsController* CasesWithWeaponsController::Instance() { return instance.get(); }

void CasesWithWeaponsController::onCreate() {
    if (instance && instance.get() != this) {
        object().destroy();
        // Returning before the link leaves the first copy as both the instance and the store.
        return;
    }
    instance = this;
    object().root().keepAcrossScenes();
    GlobalVars.ownedCasesStore = {*this, *this};
}

void CasesWithWeaponsController::onDestroy() { GlobalVars.ownedCasesStore.unlink(*this); }

// Each new case takes index 0 and moves the others up by one, so an index kept from before a grant
// names another case afterwards. A count of 0 or less makes none.
void CasesWithWeaponsController::makeCases(CaseTier caseType, int numToGenerate,
                                           const std::vector<WeaponDataForGeneration>& groups) {
    for (int made = 0; made < std::min(numToGenerate, kMostCasesAtOnce); ++made) {
        CaseWithWeapons granted;
        granted.generateCaseWithWeapons(caseType, groups);
        allCasesList.insert(allCasesList.begin(), std::move(granted));
    }
}

void CasesWithWeaponsController::generateNewCaseWithWeapons(CaseTier caseType, int numToGenerate) {
    // The cases must be in the list before the save, which writes the list as it stands.
    makeCases(caseType, numToGenerate, compositionOf(caseType));
    GlobalVars.isThereChangeSinceLastCloudSave = true;
    GlobalVars.SaveGameData();
}

void CasesWithWeaponsController::generateNewCaseWithWeapons_FromCloud(CaseTier caseType, int numToGenerate) {
    makeCases(caseType, numToGenerate, cloudCompositionOf(caseType));
}

void CasesWithWeaponsController::generateNewCaseWithWeaponsFromURL(std::string_view caseURL) {
    CaseWithWeapons granted;
    granted.loadCaseWithWeapons(caseURL);
    allCasesList.insert(allCasesList.begin(), std::move(granted));
    GlobalVars.isThereChangeSinceLastCloudSave = true;
    GlobalVars.SaveGameData();
}

void CasesWithWeaponsController::generateRentedCase() {
    // Generation appends, so without this reset the previous showcase weapons would stay in front
    // of the new ones.
    rentedCaseWeapons = {};
    rentedCaseWeapons.generateCaseWithWeapons(CaseTier::Rented, compositionOf(CaseTier::Rented));
}

void CasesWithWeaponsController::loadCasesWithWeapons() {
    // Records were written front to back, so appending them restores the newest-first order. The
    // list is not cleared here: a second load on a filled list would double the cases.
    for (const std::string& record : GlobalVars.allCasesWithWeaponsOwnedURL) {
        CaseWithWeapons& loaded = allCasesList.emplace_back();
        loaded.loadCaseWithWeapons(record);
    }
    generateRentedCase();
}

state::StoredRecords CasesWithWeaponsController::storedCases() {
    state::StoredRecords stored;
    for (const CaseWithWeapons& owned : allCasesList) {
        stored.records.push_back(owned.caseURL);
        // A Rented case keeps its record but is left out of the counts.
        if (owned.tierOfCase != CaseTier::Rented) {
            int& count = stored.counts[static_cast<std::size_t>(owned.tierOfCase)];
            count = state::saturatingAdd(count, 1);
        }
    }
    return stored;
}

} // namespace rewards
