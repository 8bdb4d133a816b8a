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

// The weapon's picture on a card, drawn from its model: the record's own look with its stickers and attachables
// when there is one, else the catalogue entry's skin, else the bare model. It fills in once it has been drawn.
// `belowPoints` keeps it clear of a card's two lines of battle points.
void showWeaponPicture(scene::Object& picture, const weapons::WeaponVisualData* entry, weapons::WeaponModel model,
                       bool belowPoints, const weapons::WeaponGenerated* record = nullptr);

} // namespace scenes::inventory
