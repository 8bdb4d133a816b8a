#pragma once

#include "weapons/WeaponModelBuilder.h"

namespace weapons {

class CreateVisualWeaponFromData;
class HighPolyWeaponVisual;
class SetSkinOnBotGun;
class SkinOnGunThrowed;

// Puts a dresser on a built weapon model, wired to its kinds, attachables and texts, with the behaviours its
// attachables need: the first-person weapon's silencer swaps the shot and the tracker counts kills; the menu model's
// tracker shows a record's kills.
CreateVisualWeaponFromData& addFirstPersonDresser(const BuiltWeaponModel& built, WeaponModel model);
HighPolyWeaponVisual& addMenuDresser(const BuiltWeaponModel& built, WeaponModel model,
                                     SubWeaponModel kind = SubWeaponModel::None);
SetSkinOnBotGun& addBotGunDresser(const BuiltWeaponModel& built, WeaponModel model);
SkinOnGunThrowed& addPickupDresser(const BuiltWeaponModel& built, WeaponModel model, std::string uniqueNameOfWeapon);

} // namespace weapons
