/*
 * Finds the preview model that fits a weapon record, building and storing one if needed, then sets
 * the active flags over the whole list and dresses the model that it returns.
 */
#include "inventory/ShowHighPolyWeaponController.h"

#include "platform/scene/Object.h"
#include "weapons/HighPolyWeaponVisual.h"

namespace inventory {

using weapons::SubWeaponModel;

weapons::HighPolyWeaponVisual*
ShowHighPolyWeaponController::setAndReturnWeapon_3D_Object(const weapons::WeaponGenerated& weapon) {
    // An entry whose own kind is `None` fits a record of any kind of that model; an entry with a
    // kind needs the same kind.
    const auto fits = [&](const weapons::HighPolyWeaponVisual& entry) {
        return entry.modelOfWeapon == weapon.modelOfWeapon &&
               (entry.subModelOfWeapon == SubWeaponModel::None || entry.subModelOfWeapon == weapon.subModelOfWeapon);
    };
    bool known = false;
    for (const auto& entry : listOfWeaponsHighPoly)
        known = known || (entry && fits(*entry));
    // The new model joins the list before the loop below, so it is shown and dressed like an older
    // one. A null from the builder stores nothing, and the next request tries again.
    if (!known && buildModel)
        if (weapons::HighPolyWeaponVisual* made = buildModel(weapon.modelOfWeapon, weapon.subModelOfWeapon))
            listOfWeaponsHighPoly.emplace_back(made);
    weapons::HighPolyWeaponVisual* result = nullptr;
    for (const auto& entry : listOfWeaponsHighPoly) {
        if (!entry) continue;
        const bool shown = fits(*entry);
        entry->object().setActive(shown);
        if (shown) result = entry.get();
    }
    if (result) result->setVisualsOnWeapon(weapon);
    return result;
}

void ShowHighPolyWeaponController::hideAll() {
    for (const auto& entry : listOfWeaponsHighPoly)
        if (entry) entry->object().setActive(false);
}

} // namespace inventory
