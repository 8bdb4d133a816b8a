/*
 * Reveals a won weapon and grants it in the same call, with the close button locked until
 * activateCloseButton is called.
 */
#include "rewards/cases/WonWeaponFromCaseController.h"

#include "platform/scene/World.h"
#include "rewards/cases/CasesMenuController.h"
#include "rewards/cases/WonWeaponGrant.h"
#include "rewards/popups/WinEffectMenuController.h"

namespace rewards::cases {

void WonWeaponFromCaseController::winWeaponFromTheCase(int numInAllCasesArr, int weaponNumInTheCaseArr) {
    if (closeButtonInst) closeButtonInst->setInteractable(false);
    const WeaponGenerated* found = caseWeaponAt(numInAllCasesArr, weaponNumInTheCaseArr);
    if (!found) return;
    const WeaponGenerated won = *found; // The case goes with the grant.
    showWeapon(won);
    if (auto* effect = world().instantiate<popups::WinEffectMenuController>(winEffectPrefab))
        effect->wonWeapon(won.tierOfWeapon, "Weapon Unlocked!");
    // The grant comes last because it erases the case, after which the two indexes name another
    // weapon or none. It does not depend on the effect: a prefab that yields none still leaves the
    // weapon granted.
    grantWonWeapon(numInAllCasesArr, weaponNumInTheCaseArr, core::random());
}

void WonWeaponFromCaseController::activateCloseButton() {
    if (closeButtonInst) closeButtonInst->setInteractable(true);
}

void WonWeaponFromCaseController::closed() {
    if (CasesMenuController* menu = CasesMenuController::Instance()) menu->showLastViewedCases();
}

} // namespace rewards::cases
