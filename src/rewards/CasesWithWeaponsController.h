#pragma once

#include "platform/scene/Behaviour.h"
#include "rewards/CaseWithWeapons.h"
#include "state/Links.h"

namespace rewards {

// The player's cases, newest first, and the showcase of rentable weapons. Kept across scenes; a second copy destroys
// itself. The cases are rebuilt from the stored records once the catalogue's lists exist; every save writes them
// back from `allCasesList`.
class CasesWithWeaponsController : public scene::Behaviour, public state::OwnedCasesStore {
public:
    std::vector<CaseWithWeapons> allCasesList;
    CaseWithWeapons rentedCaseWeapons;

    static CasesWithWeaponsController* Instance();

    // Grants cases and saves, also when there are none to make.
    void generateNewCaseWithWeapons(CaseTier caseType, int numToGenerate) override;
    void generateNewCaseWithWeapons_FromCloud(CaseTier caseType, int numToGenerate) override;
    void generateNewCaseWithWeaponsFromURL(std::string_view caseURL);
    void generateRentedCase();
    void loadCasesWithWeapons() override;

    state::StoredRecords storedCases() override;
    void clearCases() override { allCasesList.clear(); }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void makeCases(CaseTier caseType, int numToGenerate, const std::vector<WeaponDataForGeneration>& groups);
};

} // namespace rewards
