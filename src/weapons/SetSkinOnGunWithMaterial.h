#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace weapons {

// Gives a weapon object one of its authored materials by the player's selected skin, once, at its first frame:
// material n-1 of a tier's list is skin n of that tier. A name that cannot be applied leaves the material as it is.
class SetSkinOnGunWithMaterial : public scene::Behaviour {
public:
    std::string uniqueNameOfWeapon;
    std::vector<render::MaterialPtr> BasicMaterialsArr, RareMaterialsArr, EpicMaterialsArr, UniqueMaterialsArr;

    // The material a skin name stands for, or null.
    render::MaterialPtr materialOf(std::string_view skinName) const;

protected:
    void onStart() override;
};

} // namespace weapons
