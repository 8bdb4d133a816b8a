/*
 * Binds a card to a weapon by index or by the rented flag, not by a stored pointer, and looks the
 * record up through `weapon()` whenever it is needed. The two create methods set that binding and
 * then `fill` the card. A click hands the card to the tooltip holder, and `selectThatWeapon`
 * changes the choice and has the list rebuilt.
 */
#include "inventory/WeaponCardButtonController.h"

#include "inventory/InventoryRules.h"
#include "inventory/ShowWeaponsMenu.h"
#include "inventory/WeaponToolTipHolderController.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Object.h"
#include "weapons/WeaponsOwnedData.h"

namespace inventory {
namespace {

void setActive(const core::Handle<scene::Object>& object, bool active) {
    if (object) object->setActive(active);
}

void setText(const core::Handle<ui::Text>& text, std::string_view value) {
    if (text) text->setText(value);
}

} // namespace

const weapons::WeaponGenerated* WeaponCardButtonController::weapon() const {
    auto* owned = weapons::WeaponsOwnedData::Instance();
    // A retired card gives null here, which turns its click and select handlers into no-ops until
    // it is destroyed.
    if (!owned || retired_) return nullptr;
    if (isWeaponRented) return owned->weaponRented.isRentedCreated ? &owned->weaponRented : nullptr;
    // The range is checked at each call, since the list may have become shorter than the index.
    if (numInAllWeaponsOwnedArr < 0 || numInAllWeaponsOwnedArr >= static_cast<int>(owned->weaponsOwnedList.size()))
        return nullptr;
    return &owned->weaponsOwnedList[static_cast<std::size_t>(numInAllWeaponsOwnedArr)];
}

void WeaponCardButtonController::createTheCard(int numInAllWepnsOwned) {
    setActive(rentedTimerHolder, false);
    numInAllWeaponsOwnedArr = numInAllWepnsOwned;
    // The flag must be set before `weapon()` runs, because it decides between the rented record
    // and the owned list.
    isWeaponRented = false;
    if (const weapons::WeaponGenerated* shown = weapon()) fill(*shown);
}

void WeaponCardButtonController::createTheCardRentedWeapon() {
    setActive(rentedTimerHolder, true);
    isWeaponRented = true;
    if (const weapons::WeaponGenerated* shown = weapon()) fill(*shown);
}

void WeaponCardButtonController::fill(const weapons::WeaponGenerated& shown) {
    setActive(isWeaponSelectedImage, shown.selected);
    const bool hands = earnsNoBattlePoints(shown.modelOfWeapon);
    setText(bpMultiplierSP, hands ? "0 BP" : battlePointsText(practiceBattlePoints(shown)));
    setText(bpMultiplierMP, hands ? "0 BP" : battlePointsText(multiplayerBattlePoints(shown)));
    setActive(attachablesMark, !shown.attachablesOfWeaponUniqueName.empty());
    setActive(stickersIconImage, !shown.stickersOnWeapon.empty());
    // The look does not depend on the catalogue; without an entry there, only the two name texts
    // stay as they were.
    if (showLook) showLook(shown.tierOfWeapon, shown);
    if (const weapons::WeaponVisualData* entry = catalogueEntryOf(shown)) {
        setText(weaponModelNameText, core::nameOf(entry->modelOfTheWeapon));
        setText(weaponSkinNameText, entry->displayName);
    }
}

void WeaponCardButtonController::onWeaponCardClicked() {
    ShowWeaponsMenu* list = ShowWeaponsMenu::Instance();
    if (!list || !list->ToolTipHolderInst || !weapon()) return;
    // The holder gets its card before it is activated, so that it does not appear with the
    // previous one.
    list->ToolTipHolderInst->setWeaponCardButtonInst(*this);
    list->ToolTipHolderInst->object().setActive(true);
}

void WeaponCardButtonController::selectThatWeapon() {
    if (!weapon()) return;
    const bool chosen = isWeaponRented ? chooseRentedWeapon() : chooseOwnedWeapon(numInAllWeaponsOwnedArr);
    if (!chosen) return;
    // The rebuild retires this card and destroys its cell, so nothing after this call may rely on
    // the card.
    if (ShowWeaponsMenu* list = ShowWeaponsMenu::Instance()) list->refreshCurrentCategory();
}

} // namespace inventory
