#pragma once

#include "platform/scene/World.h"
#include "weapons/WeaponData.h"

namespace inventory {
class EditWeaponMenuController;
class WeaponCatalogMenuController;
} // namespace inventory

// The two popups of the weapons page, each on its own canvas above the menu, hidden until opened.
namespace scenes::inventory {

::inventory::EditWeaponMenuController& weaponEditPopup(scene::World& world);
::inventory::WeaponCatalogMenuController& weaponCatalogPopup(scene::World& world);

// The weapon's picture on a card. The kit's icon of the weapon's kind stands in until pictures rendered from the
// models are available; this is the one place that changes then.
// `belowPoints` keeps it clear of a card's two lines of battle points.
void showWeaponPicture(scene::Object& picture, const weapons::WeaponVisualData* entry, weapons::WeaponModel model,
                       bool belowPoints);

} // namespace scenes::inventory
