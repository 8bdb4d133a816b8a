/*
 * Shows either the rented case's weapons in turn or one fixed weapon, depending on whether
 * WeaponRentedURL is empty. The choice is made on each enable: cycling is left to the base
 * showcase, which calls showNext, while the fixed picture is set once without starting the base.
 */
#include "rewards/cases/RepresentRentedCaseWeaponsController.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "rewards/CasesWithWeaponsController.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponsOwnedData.h"

namespace rewards::cases {

bool RepresentRentedCaseWeaponsController::cycles() { return state::GlobalVars.WeaponRentedURL.empty(); }

void RepresentRentedCaseWeaponsController::onEnable() {
    if (cycles()) {
        CaseShowcase::onEnable();
    } else {
        showWeaponRented();
    }
}

void RepresentRentedCaseWeaponsController::createTheCard(int numInRentedCase) {
    const CasesWithWeaponsController* cases = CasesWithWeaponsController::Instance();
    if (!cases) return;
    const auto& weapons = cases->rentedCaseWeapons.containingWeapons;
    // An index outside the list shows nothing, so the previous picture stays.
    if (numInRentedCase < 0 || static_cast<std::size_t>(numInRentedCase) >= weapons.size()) return;
    if (showWeaponPicture) showWeaponPicture(weapons[static_cast<std::size_t>(numInRentedCase)]);
}

void RepresentRentedCaseWeaponsController::showNext() {
    const CasesWithWeaponsController* cases = CasesWithWeaponsController::Instance();
    const int count = cases ? static_cast<int>(cases->rentedCaseWeapons.containingWeapons.size()) : 0;
    if (count == 0) return;
    // The count is read anew each time, so an index left over from a longer list starts again at
    // 0.
    if (wpnNum >= count) wpnNum = 0;
    createTheCard(wpnNum);
    // Goes through the list in order and wraps: three weapons give 0, 1, 2, 0.
    wpnNum = wpnNum + 1 >= count ? 0 : wpnNum + 1;
}

void RepresentRentedCaseWeaponsController::showWeaponRented() {
    if (const weapons::WeaponsOwnedData* owned = weapons::WeaponsOwnedData::Instance(); owned && showWeaponPicture)
        showWeaponPicture(owned->weaponRented);
    // The base onEnable is skipped on this path, so the holder is made fully opaque here directly.
    if (weaponImagesHolder)
        if (auto* group = weaponImagesHolder->get<ui::CanvasGroup>()) group->setAlpha(1);
}

} // namespace rewards::cases
