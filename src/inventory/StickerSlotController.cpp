/*
 * Shows one sticker place in the edit menu and reports a tap on it to the menu by the place's
 * number.
 */
#include "inventory/StickerSlotController.h"

#include "inventory/EditWeaponMenuController.h"
#include "platform/scene/Object.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponDressing.h"

namespace inventory {

void StickerSlotController::createStickerSlotButton(int slotNum, EditWeaponMenuController& menu, bool isSlotEmpty,
                                                    int stickerInSlotNum, bool isSelectedSlot) {
    slotNumber = slotNum;
    EditWeaponMenuControllerInstance = &menu;
    _isSlotEmpty = isSlotEmpty;
    stickerInSlotNumber = stickerInSlotNum;
    _isSelectedSlot = isSelectedSlot;
    // Places count from 0 in code and from 1 on screen: place 0 reads "1", while `slotClicked`
    // still reports 0.
    if (slotNumText) slotNumText->setText(std::to_string(slotNum + 1));
    const auto* catalogue = weapons::AllWeaponsVisualData::Instance();
    // For an empty place, a number outside the catalogue or a texture that does not load, the
    // image keeps the sprite and colour that it had.
    if (!isSlotEmpty && stickerImage && catalogue && stickerInSlotNum >= 0 &&
        stickerInSlotNum < static_cast<int>(catalogue->allWeaponStickersDataList.size()))
        if (render::TexturePtr texture = weapons::dressing::loadTexture(
                object(),
                catalogue->allWeaponStickersDataList[static_cast<std::size_t>(stickerInSlotNum)].PathToTextureImg)) {
            stickerImage->setSprite(render::Sprite{texture});
            stickerImage->setColor(core::kWhite);
        }
    // The two looks exclude each other, and an object with fewer than two children is left
    // unchanged.
    if (object().childCount() >= 2) {
        object().child(0)->setActive(!isSelectedSlot);
        object().child(1)->setActive(isSelectedSlot);
    }
}

void StickerSlotController::slotClicked() {
    if (EditWeaponMenuControllerInstance) EditWeaponMenuControllerInstance->chooseStickerSlot(slotNumber);
}

} // namespace inventory
