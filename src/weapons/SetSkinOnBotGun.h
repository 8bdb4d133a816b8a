#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/ConnectSubmodelWeaponWithSceneObject.h"

namespace weapons {

// Dresses a bot's gun from a weapon record: the kind, the attachables of its combination (without telling them) and
// the skin. An empty record or "Base" gives the model's base weapon. It has no stickers and no fallback skin: a record
// whose skin cannot be found shows the parts' plain colours, never the previous weapon's skin. Calls before the
// object has started are dropped, and hiding the model hides every part until the next dressing.
class SetSkinOnBotGun : public scene::Behaviour {
public:
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    std::vector<ConnectSubmodelWeaponWithSceneObject> subModelsOfWeapon;
    int subModelNumInArrChoosed = 0;
    SubWeaponModel subWeaponModelCurrent = SubWeaponModel::None;
    std::string TexturePath;
    std::string BaseTexturePath; // What an attachable shows when its own texture does not load.
    std::vector<AttachableWithSkinData> attachSkinsDataList;
    WeaponGenerated weaponPickedGenerated;
    bool isObjectCreated = false;

    void setWeaponVisuals(const std::string& wpnURL);

protected:
    void onStart() override;
    void onDisable() override;
};

} // namespace weapons
