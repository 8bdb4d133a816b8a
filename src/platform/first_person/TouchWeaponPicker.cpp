/*
 * Keeps the HUD's picture in step with the player's hub. Enabling subscribes to the end of a
 * weapon change and to death, then syncs once, since a weapon may already be in hand.
 * `weaponChanged` and `hideAll` keep `shownName_` matched to the picture, and `shownItem` looks
 * the item up by it.
 */
#include "platform/first_person/TouchWeaponPicker.h"

#include "platform/core/Log.h"
#include "platform/first_person/PlayerEventHub.h"

namespace first_person {

const TouchWeaponPicker::Item* TouchWeaponPicker::shownItem() const {
    for (const Item& item : items)
        if (item.name == shownName_ && item.shown && item.shown->isActiveSelf()) return &item;
    // An item whose object was switched off elsewhere counts as not showing, even when its name
    // still matches.
    return nullptr;
}

void TouchWeaponPicker::onEnable() {
    if (!player) return;
    player->SetWeapon.stopped.subscribe(this, [this] { weaponChanged(); });
    player->Dead.started.subscribe(this, [this] { hideAll(); });
    weaponChanged();
}

void TouchWeaponPicker::onDisable() {
    if (player) player->unregister(this);
}

void TouchWeaponPicker::hideAll() {
    for (Item& item : items)
        if (item.shown) item.shown->setActive(false);
    shownName_.clear();
}

void TouchWeaponPicker::weaponChanged() {
    if (!player || player->Dead.isActive() || (paused && paused())) return;
    const std::optional<int>& argument = player->SetWeapon.argument();
    core::logInfo("weapon picker: weapon {}", argument.value_or(1));
    if (!argument)
        weaponIndex_ = 1;
    else if (*argument != 0)
        weaponIndex_ = *argument;
    const std::string name = player->CurrentWeaponName.get();
    hideAll();
    for (Item& item : items)
        if (item.name == name && item.shown) item.shown->setActive(true);
    shownName_ = name;
}

} // namespace first_person
