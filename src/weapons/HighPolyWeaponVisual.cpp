/*
 * Dresses a detailed weapon model from a weapon record and lets a sticker be tried on it.
 * setVisualsOnWeapon keeps a copy of the record, then puts on attachables, skin and stickers, in
 * that order, because the skin step retextures only attachables already switched on.
 * representStickerOnPosition relies on that copy and on the sticker places found during the
 * dressing, so it does nothing before a record has been set. Sticker textures live in the
 * materials of two renderer lists, which are written together.
 */
#include "weapons/HighPolyWeaponVisual.h"

#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Object.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/HighPolyWeaponVisualKillTrackController.h"
#include "weapons/WeaponDressing.h"
#include "weapons/WeaponModelBuilder.h"

namespace weapons {
namespace {

// Places count from 0 and the shader properties from 1: place 0 is "_StickerTex_1".
std::string propertyOf(std::size_t place) { return fmt::format("_StickerTex_{}", place + 1); }

} // namespace

void HighPolyWeaponVisual::onCreate() {
    rotationDefault = object().rotation();
    defaultScale = object().localScale();
    isPoseCaptured_ = true;
}

// Only the rotation is restored. Attachables switched off by onDisable stay off until
// setVisualsOnWeapon runs again.
void HighPolyWeaponVisual::onEnable() {
    if (isPoseCaptured_) object().setRotation(rotationDefault);
}

void HighPolyWeaponVisual::onDisable() {
    object().setRotation(rotationDefault);
    object().setLocalScale(defaultScale);
    for (const WeaponAttachTypeAnd3D& part : attachablesOfWeapon)
        if (part.attachable3D) part.attachable3D->setActive(false);
}

void HighPolyWeaponVisual::setSkinTextureOnAttachable(scene::Object& attachGmObj, std::string_view textPath) {
    dressing::setSkinTextureOnAttachable(attachGmObj, textPath);
}

// `record` refers to the stored copy, not to the argument, and representStickerOnPosition reads
// the same copy later.
void HighPolyWeaponVisual::setVisualsOnWeapon(const WeaponGenerated& weaponGeneratedInfo) {
    weaponGeneratedCurrent = weaponGeneratedInfo;
    const WeaponGenerated& record = *weaponGeneratedCurrent;
    const AllWeaponsVisualData* catalogue = AllWeaponsVisualData::Instance();

    // Each dressing starts clean: the previous record's attachables come off, and with them their rescale.
    for (const WeaponAttachTypeAnd3D& part : attachablesOfWeapon)
        if (part.attachable3D) part.attachable3D->setActive(false);
    if (isPoseCaptured_) object().setLocalScale(defaultScale);

    if (catalogue && !record.attachablesOfWeaponUniqueName.empty()) {
        for (const WeaponAttachablesForModel& model : catalogue->weaponsAttachablesDataList) {
            // A combination counts only under the record's own model and kind, so both must match
            // before its name is compared.
            if (model.modelOfWeapon != record.modelOfWeapon || model.subModelOfWeapon != record.subModelOfWeapon)
                continue;
            for (const WeaponAttachablesCombination& combination : model.weaponsAttachablesCombinationList) {
                if (combination.uniqueNameOfAttachableCombination != record.attachablesOfWeaponUniqueName) continue;
                for (const WeaponAttachableData& data : combination.weaponsAttachablesDataList) {
                    for (const WeaponAttachTypeAnd3D& part : attachablesOfWeapon) {
                        if (part.attachType != data.attachableType || !part.attachable3D) continue;
                        part.attachable3D->setActive(true);
                        if (part.attachType == WeaponAttachableType::KillsTracker)
                            if (auto* tracker =
                                    part.attachable3D->getInChildren<HighPolyWeaponVisualKillTrackController>())
                                tracker->setKillsText(record.killsMade);
                        // This is the default look; a texture that the catalogue entry holds for
                        // the same attachable type replaces it further down.
                        setSkinTextureOnAttachable(*part.attachable3D, data.attachableDefaultTexturePath);
                        // The scale is set, not multiplied, so when several fitted parts ask for a
                        // rescale the last one decides.
                        if (part.rescaleForThisAttachable) object().setLocalScale(part.rescaleSize);
                    }
                }
            }
        }
    }

    // Emptied before the lookup so that a record without an entry has no sticker places, and
    // setSticker then refuses each sticker instead of using the previous weapon's offsets.
    wpnStickerData.clear();
    render::TexturePtr skin;
    if (const WeaponVisualData* entry = dressing::entryOf(record.tierOfWeapon, record.uniqueName)) {
        skin = dressing::loadTexture(object(), entry->skinOfTheWeapon.PathToTextureImg);
        wpnStickerData = entry->weaponStickersData;
        for (const WeaponAttachTypeAnd3D& part : attachablesOfWeapon) {
            // The active flag set in the attachable step above is what marks a part as belonging
            // to this record.
            if (!part.attachable3D || !part.attachable3D->isActiveSelf()) continue;
            for (const AttachableWithSkinData& texture : entry->skinOfTheWeapon.attachablesSkinData)
                if (texture.attachType == part.attachType)
                    setSkinTextureOnAttachable(*part.attachable3D, texture.attachTexturePath);
        }
    }
    // Covers both a missing entry and a texture that did not load. The first Base entry of the
    // model is taken; its kind matters only when the record names one, so a record of kind None
    // accepts any.
    if (!skin) {
        for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(WeaponTier::Base)) {
            if (entry->modelOfTheWeapon != record.modelOfWeapon) continue;
            if (record.subModelOfWeapon != SubWeaponModel::None &&
                entry->subModelOfTheWeapon != record.subModelOfWeapon)
                continue;
            skin = dressing::loadTexture(object(), entry->skinOfTheWeapon.PathToTextureImg);
            break;
        }
    }
    for (const core::Handle<render::Renderer>& renderer : meshRendOfWeapon) {
        if (!renderer) continue;
        // Bound even when null, so the previous weapon's skin does not stay on the material. The
        // colour is reset only when there is a skin to show.
        renderer->material().setTexture(render::kMainTexture, skin);
        if (skin) renderer->material().color = core::kWhite;
    }
    // Materials keep their textures between dressings, so every layer is emptied before the new
    // stickers go on. A sticker (2, 17) then puts catalogue number 17 on place 2, property
    // "_StickerTex_3".
    for (std::size_t place = 0; place < render::kStickerLayers; ++place)
        clearSticker(place);
    // Bound by the place, not by the position in the list: a faulty sticker ahead of a sound one hides nothing.
    for (const core::Vec2& sticker : record.stickersOnWeapon)
        if (dressing::isStickerValid(sticker, wpnStickerData.size()))
            setSticker(static_cast<std::size_t>(sticker.x), static_cast<int>(sticker.y));
}

void HighPolyWeaponVisual::clearSticker(std::size_t place) {
    for (const auto* list : {&meshRendOfWeapon, &stickerRendOfWeapon})
        for (const core::Handle<render::Renderer>& renderer : *list)
            if (renderer) renderer->material().setTexture(propertyOf(place), nullptr);
}

// Checks place and number itself, because representStickerOnPosition passes on a number that has
// not been validated. A refused sticker leaves the layer as it was.
void HighPolyWeaponVisual::setSticker(std::size_t place, int stickerNum) {
    const AllWeaponsVisualData* catalogue = AllWeaponsVisualData::Instance();
    if (!catalogue || place >= wpnStickerData.size() || stickerNum < 0 ||
        static_cast<std::size_t>(stickerNum) >= catalogue->allWeaponStickersDataList.size())
        return;
    const render::TexturePtr texture = dressing::loadTexture(
        object(), catalogue->allWeaponStickersDataList[static_cast<std::size_t>(stickerNum)].PathToTextureImg);
    const std::string property = propertyOf(place);
    for (const auto* list : {&meshRendOfWeapon, &stickerRendOfWeapon}) {
        for (const core::Handle<render::Renderer>& renderer : *list) {
            if (!renderer) continue;
            render::Material& material = renderer->material();
            material.setTexture(property, texture);
            // Offset and tiling belong to the place on this weapon, not to the sticker, so one
            // sticker texture can sit differently on each model.
            material.setTextureOffset(property, wpnStickerData[place].stickerOffsetOnWeapon);
            material.setTextureScale(property, wpnStickerData[place].stickerTilingOnWeapon);
        }
    }
}

// Shows a trial sticker without writing it to the record. Each call first restores the record's
// own stickers, which removes an earlier trial from any other place; a `stickerNum` of -1 stops
// there. With a recorded sticker on place 0 and a trial of number 5 on place 1, a following call
// for place 2 clears place 1 again.
void HighPolyWeaponVisual::representStickerOnPosition(int stickerPos, int stickerNum) {
    if (wpnStickerData.empty() || stickerPos < 0 || static_cast<std::size_t>(stickerPos) >= wpnStickerData.size() ||
        !weaponGeneratedCurrent)
        return;
    for (std::size_t place = 0; place < wpnStickerData.size() && place < render::kStickerLayers; ++place) {
        // The last valid sticker of a place wins, which matches setVisualsOnWeapon, where a later
        // sticker overwrites an earlier one on the same layer.
        std::optional<int> last;
        for (const core::Vec2& sticker : weaponGeneratedCurrent->stickersOnWeapon)
            if (static_cast<int>(sticker.x) == static_cast<int>(place) &&
                dressing::isStickerValid(sticker, wpnStickerData.size()))
                last = static_cast<int>(sticker.y);
        if (last)
            setSticker(place, *last);
        else
            clearSticker(place);
    }
    // Must come after the loop, which would otherwise overwrite or clear the trial sticker.
    if (stickerNum != -1) setSticker(static_cast<std::size_t>(stickerPos), stickerNum);
}

} // namespace weapons
