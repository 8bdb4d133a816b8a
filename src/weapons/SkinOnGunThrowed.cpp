/*
 * Dresses a thrown weapon's model in one call: the record is read first, then its kind is shown,
 * its attachables and skin are put on, and its name and text go to the PickupRemoverFields.
 */
#include "weapons/SkinOnGunThrowed.h"

#include "platform/core/Strings.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "weapons/FirstPersonLinks.h"
#include "weapons/WeaponDressing.h"

namespace weapons {

void SkinOnGunThrowed::setSkinOnThePickable(const std::string& skinNameOnPickable, const std::string& wpnURL) {
    weaponURLonThePickable = wpnURL;
    // Cleared first, so that a record with no catalogue entry does not keep the texture and
    // attachable skins of the one before.
    TexturePath.clear();
    attachSkinsDataList.clear();
    const bool isBase = wpnURL.empty() || wpnURL == "Base";
    weaponPickedGenerated = isBase ? dressing::baseRecordOf(modelOfWeapon) : dressing::readRecord(wpnURL);
    const WeaponGenerated& record = weaponPickedGenerated;
    // showKind leaves the index alone when no kind matches, so a base weapon falls back to the
    // first kind.
    if (isBase) subModelNumInArrChoosed = 0;
    dressing::showKind(subModelsOfWeapon, record.subModelOfWeapon, subModelNumInArrChoosed);
    if (const WeaponVisualData* entry = dressing::entryOf(record.tierOfWeapon, record.uniqueName)) {
        TexturePath = entry->skinOfTheWeapon.PathToTextureImg;
        attachSkinsDataList = entry->skinOfTheWeapon.attachablesSkinData;
    }
    if (ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed)) {
        dressing::dressAttachables(*kind, isBase ? std::string_view{} : record.attachablesOfWeaponUniqueName,
                                   attachSkinsDataList, dressing::Messages::None);
        dressing::paintParts(*kind, dressing::loadTexture(object(), TexturePath), {}, {});
    }

    const auto handOn = [&](const std::string& name) {
        skinOnThePickable = name;
        if (auto* remover = object().getInParents<PickupRemoverFields>()) {
            remover->skinChoosedName = skinOnThePickable;
            remover->weaponURLonThePickable = weaponURLonThePickable;
        }
    };
    if (!skinNameOnPickable.empty()) {
        handOn(skinNameOnPickable);
        return;
    }
    // Runs through the whole list, so the last match stands: for "Glock", a selected
    // "Glock_Rare_4" is handed on.
    for (const std::string& selected : state::GlobalVars.skinsSelectedArr)
        if (core::contains(selected, uniqueNameOfWeapon)) handOn(selected);
}

} // namespace weapons
