/*
 * Fills a sticker card from the catalogue and passes taps on to the edit menu. The menu pointer
 * given to `createSticker` decides the mode: with a menu the card shows the stock and can be
 * selected, without one it shows a fixed "+1" and ignores taps. Selection is held in the flag and
 * the background colour, which `stickerSelected` sets and `unSelectSticker` puts back.
 */
#include "inventory/StickerCardController_EditWeaponMenu.h"

#include "inventory/EditWeaponMenuController.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "state/Scrambler.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponDressing.h"

#include <fmt/format.h>

namespace inventory {

void StickerCardController_EditWeaponMenu::createSticker(int numInStickArr, EditWeaponMenuController* menu) {
    numInStickerArr = numInStickArr;
    EditWeaponMenuControllerInstance = menu;
    object().setName(fmt::format("Sticker{}", numInStickArr));
    const auto* catalogue = weapons::AllWeaponsVisualData::Instance();
    // The number, the menu and the object's name are already set here; a number outside the
    // catalogue leaves the texts and the picture as they were.
    if (!catalogue || numInStickArr < 0 ||
        numInStickArr >= static_cast<int>(catalogue->allWeaponStickersDataList.size()))
        return;
    const weapons::StickerData& sticker = catalogue->allWeaponStickersDataList[static_cast<std::size_t>(numInStickArr)];
    if (stickerImage)
        if (render::TexturePtr texture = weapons::dressing::loadTexture(object(), sticker.PathToTextureImg))
            stickerImage->setSprite(render::Sprite{texture});
    if (stickerNumber) {
        if (!menu) {
            stickerNumber->setText("+1");
            stickerNumber->setColor(kOwnedColor);
        } else {
            // The stored stock lists only the stickers that were known when it was read; the others start at their
            // default stock, as the placement counts them.
            state::GlobalVars.padStickers();
            const auto& owned = state::GlobalVars.stickersOwnedList;
            std::optional<int> count;
            if (numInStickArr < static_cast<int>(owned.size()))
                count = state::readScrambledCount<state::Kriptirane>(owned[static_cast<std::size_t>(numInStickArr)]);
            // A number still beyond the list after the padding leaves `count` empty and reads as a
            // red "0", just like a stock of 0.
            stickerNumber->setText(count ? std::to_string(*count) : "0");
            stickerNumber->setColor(count && *count > 0 ? kOwnedColor : kNoneColor);
        }
    }
    // A bonus of 2.5 reads "+2.50% BP".
    if (stickerBPbonus) stickerBPbonus->setText(fmt::format("+{:.2f}% BP", sticker.bpBonusPercent));
}

void StickerCardController_EditWeaponMenu::stickerSelected() {
    if (!EditWeaponMenuControllerInstance) return;
    // This branch leaves the card's own flag and colour alone; resetting them is the work of
    // `unSelectSticker`.
    if (isStickerSelected) {
        EditWeaponMenuControllerInstance->unSelectAllStickers();
        return;
    }
    // Set before the menu is called, so that the menu finds the card already selected if it looks
    // at it during the call.
    isStickerSelected = true;
    if (stickerBackground) stickerBackground->setColor(selectedColor);
    EditWeaponMenuControllerInstance->stickerSelected(numInStickerArr);
}

void StickerCardController_EditWeaponMenu::unSelectSticker() {
    if (!EditWeaponMenuControllerInstance) return;
    isStickerSelected = false;
    if (stickerBackground) stickerBackground->setColor(normalColor);
}

} // namespace inventory
