/*
 * Shows one weapon of a case through the panel it derives from, found either by its indexes in the
 * player's cases or directly in a case handed in, and on closing turns the opening screen back on.
 */
#include "rewards/cases/SeeWeaponInCasePopUpController.h"

#include "platform/scene/Object.h"
#include "rewards/cases/CasesMenuController.h"
#include "rewards/cases/OpenWeaponsCaseMenuController.h"
#include "rewards/cases/WonWeaponGrant.h"

namespace rewards::cases {

void SeeWeaponInCasePopUpController::showWeaponFromTheCase(int numInAllCasesArr, int weaponNumInTheCaseArr) {
    if (const WeaponGenerated* weapon = caseWeaponAt(numInAllCasesArr, weaponNumInTheCaseArr)) showWeapon(*weapon);
}

void SeeWeaponInCasePopUpController::showWeaponFromTheSpecialOfferCase(const CaseWithWeapons& tempCase,
                                                                       int weaponNumInTheCaseArr) {
    // The case is handed in rather than looked up, so the index is checked here instead of in
    // caseWeaponAt: with 5 weapons, 0 to 4 pass, while -1 or 5 shows nothing new.
    if (weaponNumInTheCaseArr < 0 ||
        static_cast<std::size_t>(weaponNumInTheCaseArr) >= tempCase.containingWeapons.size())
        return;
    showWeapon(tempCase.containingWeapons[static_cast<std::size_t>(weaponNumInTheCaseArr)]);
}

void SeeWeaponInCasePopUpController::closed() {
    CasesMenuController* menu = CasesMenuController::Instance();
    if (menu && menu->SeeWeaponInCasePopUpControllerInst && menu->OpenWeaponsCaseMenuControllerInst)
        menu->OpenWeaponsCaseMenuControllerInst->object().setActive(true);
}

} // namespace rewards::cases
