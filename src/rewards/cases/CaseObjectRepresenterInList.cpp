/*
 * Fills one entry of the cases list and, when it is pressed, hands its stored index to the opening
 * screen and hides the menu.
 */
#include "rewards/cases/CaseObjectRepresenterInList.h"

#include "platform/scene/Object.h"
#include "rewards/cases/CasesMenuController.h"
#include "rewards/cases/OpenWeaponsCaseMenuController.h"

namespace rewards::cases {

std::string_view CaseObjectRepresenterInList::caseNameOf(state::CaseTier tier) {
    switch (tier) {
    case state::CaseTier::Common: return "Common Case";
    case state::CaseTier::Rare: return "Rare Case";
    case state::CaseTier::Epic: return "Epic Case";
    case state::CaseTier::Special: return "Special Case";
    case state::CaseTier::Rented: return {};
    }
    return {};
}

// The index is stored even for Rented, but the text and look then stay as they were, so a reused
// entry would still show its previous tier.
void CaseObjectRepresenterInList::representCase(int caseIndex, state::CaseTier tier) {
    numInAllCasesArr = caseIndex;
    if (tier == state::CaseTier::Rented) return;
    if (caseText) caseText->setText(caseNameOf(tier));
    if (showTierLook) showTierLook(tier);
}

void CaseObjectRepresenterInList::onCaseClicked() {
    CasesMenuController* menu = CasesMenuController::Instance();
    // Without an opening screen the press does nothing, so the menu is not hidden with nothing to
    // replace it.
    if (!menu || !menu->OpenWeaponsCaseMenuControllerInst) return;
    OpenWeaponsCaseMenuController& opening = *menu->OpenWeaponsCaseMenuControllerInst;
    opening.object().setActive(true);
    opening.showWeaponsInTheCase(numInAllCasesArr);
    menu->object().setActive(false);
}

} // namespace rewards::cases
