#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/ConnectSubmodelWeaponWithSceneObject.h"

namespace weapons {

// Dresses a weapon lying in the map, thrown by the player or dropped by a bot, from its record, and hands the skin
// name and the record to the pickup's remover (a PickupRemoverFields on its object or a parent), which gives them to
// the pickable weapon it later becomes. As the bot's gun: no stickers, no messages, no fallback skin.
class SkinOnGunThrowed : public scene::Behaviour {
public:
    std::string uniqueNameOfWeapon; // Looked for in the player's selected skins when no skin name is given.
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    std::vector<ConnectSubmodelWeaponWithSceneObject> subModelsOfWeapon;
    std::string TexturePath;
    int subModelNumInArrChoosed = 0;
    std::string skinOnThePickable;
    std::string weaponURLonThePickable;
    std::vector<AttachableWithSkinData> attachSkinsDataList;
    WeaponGenerated weaponPickedGenerated;

    void setSkinOnThePickable(const std::string& skinNameOnPickable, const std::string& wpnURL);
};

} // namespace weapons
