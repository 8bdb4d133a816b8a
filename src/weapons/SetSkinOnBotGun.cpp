/*
 * Builds a bot gun's look from a record text in a fixed order: read the record, show its kind,
 * look up its catalogue entry, then dress the attachables and paint the parts of the chosen kind.
 */
#include "weapons/SetSkinOnBotGun.h"

#include "platform/scene/Object.h"
#include "weapons/WeaponDressing.h"

namespace weapons {

void SetSkinOnBotGun::onStart() { isObjectCreated = true; }

void SetSkinOnBotGun::onDisable() {
    for (const ConnectSubmodelWeaponWithSceneObject& kind : subModelsOfWeapon)
        for (const core::Handle<scene::Object>& part : kind.subModelOfWeapon3DParts)
            if (part) part->setActive(false);
}

void SetSkinOnBotGun::setWeaponVisuals(const std::string& wpnURL) {
    if (!isObjectCreated) return;
    // Emptied first, so a record without a catalogue entry cannot inherit the last weapon's skin
    // data.
    TexturePath.clear();
    attachSkinsDataList.clear();
    const bool isBase = wpnURL.empty() || wpnURL == "Base";
    weaponPickedGenerated = isBase ? dressing::baseRecordOf(modelOfWeapon) : dressing::readRecord(wpnURL);
    const WeaponGenerated& record = weaponPickedGenerated;
    if (!isBase || (!subModelsOfWeapon.empty())) {
        // A base weapon starts from the first kind, not from the one an earlier record left
        // chosen.
        if (isBase) subModelNumInArrChoosed = 0;
        dressing::showKind(subModelsOfWeapon, record.subModelOfWeapon, subModelNumInArrChoosed);
    }
    if (const WeaponVisualData* entry = dressing::entryOf(record.tierOfWeapon, record.uniqueName)) {
        subWeaponModelCurrent = entry->subModelOfTheWeapon;
        TexturePath = entry->skinOfTheWeapon.PathToTextureImg;
        attachSkinsDataList = entry->skinOfTheWeapon.attachablesSkinData;
    }
    ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed);
    // Without a kind at the index there are no parts to paint.
    if (!kind) return;
    dressing::dressAttachables(*kind, isBase ? std::string_view{} : record.attachablesOfWeaponUniqueName,
                               attachSkinsDataList, dressing::Messages::None, BaseTexturePath);
    dressing::paintParts(*kind, dressing::loadTexture(object(), TexturePath), {}, {});
}

} // namespace weapons
