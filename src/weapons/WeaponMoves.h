#pragma once

#include "weapons/WeaponData.h"

#include <string>
#include <vector>

namespace weapons {

// The clips and sounds of one class of gun, or of one knife kind: clip files under assets/animations/weapons/ and
// sound recipes under assets/sounds/. Guns of a class share their clips, which move the parts by name ("slide",
// "bolt", "magazine", "trigger", "forend") and the whole weapon through its "Pose" object.
struct WeaponMoves {
    std::string set; // The folder of the clips, such as "pistol" or "knives/Karambit".
    std::vector<std::string> wield, wieldSounds;
    std::string putAway;
    std::vector<std::string> attacks, attackSounds; // A gun's one attack is its shot.
    std::string reload;                             // Empty for what does not reload.
    std::vector<std::string> inspect, inspectSounds;
    std::string silencedShot; // Empty for what takes no silencer.
    std::string dryFire;

    // The asset path of a clip of this set, such as "animations/weapons/pistol/fire.json".
    std::string clipPath(std::string_view move) const;

    static WeaponMoves of(WeaponModel model, SubWeaponModel kind = SubWeaponModel::None);
};

} // namespace weapons
