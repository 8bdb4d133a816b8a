/*
 * Fills one weapon's card from its case and weapon indexes, and on a press swaps the opening
 * screen for the preview of that weapon. The card keeps the two indexes rather than the weapon, so
 * a press looks the weapon up afresh. They are positions, and name the same weapon only as long as
 * the case list keeps its order.
 */
#include "rewards/cases/WeaponCardButtonInCase.h"

#include "platform/core/EnumNames.h"
#include "platform/scene/Object.h"
#include "rewards/cases/CaseOdds.h"
#include "rewards/cases/CasesMenuController.h"
#include "rewards/cases/OpenWeaponsCaseMenuController.h"
#include "rewards/cases/SeeWeaponInCasePopUpController.h"
#include "rewards/cases/WonWeaponGrant.h"
#include "weapons/AllWeaponsVisualData.h"

namespace rewards::cases {

void WeaponCardButtonInCase::createTheCard(int numInAllCases, int numInAllWeaponsInCase, float percentToWin) {
    numInAllCasesList = numInAllCases;
    numInAllWeaponsInCaseArr = numInAllWeaponsInCase;
    percentageToWinFromThatCase = percentToWin;
    if (winPercentageTxt) winPercentageTxt->setText(percentText(percentToWin));
    const WeaponGenerated* weapon = caseWeaponAt(numInAllCases, numInAllWeaponsInCase);
    if (!weapon) return;
    if (showWeaponLook) showWeaponLook(*weapon);
    // Model and skin names come from the catalogue list of the weapon's own tier, matched by
    // unique name; without a match both texts keep what they had.
    for (const weapons::WeaponVisualData* entry : weapons::AllWeaponsVisualData::generatedList(weapon->tierOfWeapon)) {
        if (entry->uniqueName != weapon->uniqueName) continue;
        if (weaponModelNameText) weaponModelNameText->setText(core::nameOf(entry->modelOfTheWeapon));
        if (weaponSkinNameText) weaponSkinNameText->setText(entry->displayName);
        break;
    }
}

void WeaponCardButtonInCase::onWeaponCardClicked() {
    CasesMenuController* menu = CasesMenuController::Instance();
    if (!menu || !menu->SeeWeaponInCasePopUpControllerInst) return;
    // No preview in the middle of an opening: the weapon is being drawn.
    if (menu->OpenWeaponsCaseMenuControllerInst) {
        if (menu->OpenWeaponsCaseMenuControllerInst->isOpening()) return;
        // The preview's closed() turns this screen on again.
        menu->OpenWeaponsCaseMenuControllerInst->object().setActive(false);
    }
    menu->SeeWeaponInCasePopUpControllerInst->object().setActive(true);
    menu->SeeWeaponInCasePopUpControllerInst->showWeaponFromTheCase(numInAllCasesList, numInAllWeaponsInCaseArr);
}

} // namespace rewards::cases
