#pragma once

#include "platform/core/Math.h"

#include <string>

// One weapon lying in the scene, as online play would hand it to a player who joins: the pick-up's template path, where
// it lies, its id, rounds, skin and record.
namespace combat {

struct GetWeaponPickupsJSON {
    std::string weaponNameAndPath;
    core::Vec3 finalPositionOfObj{};
    core::Quat finalRotationOfObj{};
    int pickupID = 0;
    int ammoInWeapon = 0;
    int ammoInWeaponsMagazine = 0;
    std::string skinName;
    std::string weaponURL;
};

} // namespace combat
