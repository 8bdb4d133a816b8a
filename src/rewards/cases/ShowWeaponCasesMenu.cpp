/*
 * Rebuilds the list of case buttons from the player's cases, keeping those whose tier was asked
 * for. Each call first destroys the buttons of the call before, so it can be repeated with another
 * choice of tiers.
 */
#include "rewards/cases/ShowWeaponCasesMenu.h"

#include "platform/scene/World.h"
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/cases/CaseObjectRepresenterInList.h"

namespace rewards::cases {

void ShowWeaponCasesMenu::showCasesFromCategory(const std::vector<state::CaseTier>& showCasesOfTier) {
    showCasesOfTierList = showCasesOfTier;
    for (const core::Handle<scene::Object>& shown : casesShowedList)
        if (shown) shown->destroyNow();
    casesShowedList.clear();
    if (CasesWithWeaponsController* cases = CasesWithWeaponsController::Instance(); cases && casesHolderInst) {
        for (std::size_t index = 0; index < cases->allCasesList.size(); ++index) {
            const state::CaseTier tier = cases->allCasesList[index].tierOfCase;
            if (std::ranges::find(showCasesOfTier, tier) == showCasesOfTier.end()) continue;
            scene::Object* button = world().instantiate(weaponCaseBtnIconPrefab, casesHolderInst.get());
            if (!button) continue;
            auto* representer = button->getInChildren<CaseObjectRepresenterInList>(scene::Inactive::Include);
            if (!representer) {
                button->destroyNow();
                continue;
            }
            // The button gets the case's place in the full list, not its place among the shown
            // ones: if only cases 0 and 3 match, the buttons carry 0 and 3.
            representer->representCase(static_cast<int>(index), tier);
            casesShowedList.emplace_back(*button);
        }
    }
    // Also reached without a case controller or a holder; the list is empty then, so the note
    // shows.
    if (noCasesButton) noCasesButton->setActive(casesShowedList.empty());
}

} // namespace rewards::cases
