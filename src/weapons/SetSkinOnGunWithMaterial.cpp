/*
 * Looks through the selected skins at the first frame, takes those whose name contains the
 * weapon's, and hands the matching authored material to the same renderers that `SetSkinOnGun`
 * would paint. With several matches, a later material replaces an earlier one.
 */
#include "weapons/SetSkinOnGunWithMaterial.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "weapons/GlobalDataForSkins.h"
#include "weapons/SetSkinOnGun.h"

namespace weapons {

render::MaterialPtr SetSkinOnGunWithMaterial::materialOf(std::string_view skinName) const {
    std::string tierWord;
    const int index = GlobalDataForSkins::indexOfSkinName(skinName, tierWord);
    // A tier word other than the first three falls to the unique list.
    const std::vector<render::MaterialPtr>* list = tierWord == "Basic"  ? &BasicMaterialsArr
                                                   : tierWord == "Rare" ? &RareMaterialsArr
                                                   : tierWord == "Epic" ? &EpicMaterialsArr
                                                                        : &UniqueMaterialsArr;
    // The negative case is tested before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

void SetSkinOnGunWithMaterial::onStart() {
    for (const std::string& selected : state::GlobalVars.skinsSelectedArr) {
        if (!core::contains(selected, uniqueNameOfWeapon)) continue;
        core::logInfo("{}", selected);
        if (render::MaterialPtr material = materialOf(selected))
            for (render::Renderer* renderer : SetSkinOnGun::skinRenderersOf(object()))
                renderer->setSharedMaterial(material);
    }
}

} // namespace weapons
