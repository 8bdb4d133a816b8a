/*
 * Keeps a selected weapon number and the slots on either side of it, and turns swipes, drops and
 * exchanges into calls on the inventory and the weapon spawner. A swipe passes through
 * dragFinished to selectSlot, which updates the inventory, equips the weapon and starts the
 * re-equip count that onUpdate carries on. Drops and exchanges share throwWeapon, which creates
 * the object in the world, and equipBest, which chooses what the hands hold next. The neighbours
 * are worked out in UpdateWeaponSwitcher from the slots that are filled, and showImages draws
 * whatever is stored at that moment. Player actions do nothing unless the player is alive.
 */
#include "combat/weapons/WeaponSwitcherControl_SinglePlayer.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/pickups/zr_Remover_modified.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "match/MatchObjectNames.h"
#include "match/RepresentPlayerInventory.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"
#include "platform/text/Markup.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/SkinOnGunThrowed.h"

namespace combat {
namespace {

using match::WeaponsType;
using state::GlobalVars;

// Frames after a change at which the selection is equipped again; the check ends at the last.
constexpr std::array kReEquipFrames{10, 30, 45, 60, 90};
constexpr float kThrowImpulse = 8;
// Half the width of the dead zone around the rest position 0.5: a swipe ending at 0.52 selects
// nothing, one ending at 0.6 selects the next weapon.
constexpr float kSwipeBand = 0.05f;

// The carousel names a weapon as players know it.
std::string shownName(std::string_view id) { return weapons::AllWeaponsVisualData::shownNameOf(id); }

} // namespace

void WeaponSwitcherControl_SinglePlayer::onStart() {
    // A player object assigned beforehand is kept; the search by name is the fallback.
    if (!playerInst) playerInst = world().findByName(match::kPlayerObject);
}

// A missing player or damage receiver counts as not alive, so callers need no null check of their
// own.
bool WeaponSwitcherControl_SinglePlayer::playerIsAlive() const {
    const auto* health = playerInst ? playerInst->get<PlayerDamageReceiver>() : nullptr;
    return health && health->CurrentHealth > 0;
}

std::string WeaponSwitcherControl_SinglePlayer::iconOf(int number) const {
    // The knife is named by the kind in use, so its name does not come from the inventory's sprite
    // for the number.
    if (number == match::kKnifeNumber) return match::RepresentPlayerInventory::knifeKindInUse();
    return PlayerInventoryInst ? PlayerInventoryInst->spriteOf(number) : "";
}

int WeaponSwitcherControl_SinglePlayer::numberIn(WeaponsType slot) const {
    if (!PlayerInventoryInst) return match::kKnifeNumber;
    switch (slot) {
    case WeaponsType::Pistol: return PlayerInventoryInst->currentPistolWielded;
    case WeaponsType::Heavy: return PlayerInventoryInst->currentHeavyWielded;
    case WeaponsType::Grenade: return PlayerInventoryInst->currentGrenadeWielded;
    case WeaponsType::Knife: break;
    }
    return match::kKnifeNumber;
}

// The neighbours are stored as slots and turned into numbers here, so a slot whose weapon was
// exchanged shows the new one, while the current weapon is stored by its number. The drop button
// is hidden for the knife and the grenade, which dropSelectedWeapon refuses as well.
void WeaponSwitcherControl_SinglePlayer::showImages() {
    if (prevWeaponImageInst)
        prevWeaponImageInst->setText(text::literal(shownName(iconOf(numberIn(previousWeaponType)))));
    if (currWeaponImageInst) currWeaponImageInst->setText(text::literal(shownName(iconOf(selectedWeaponNum))));
    if (nextWeaponImageInst) nextWeaponImageInst->setText(text::literal(shownName(iconOf(numberIn(nextWeaponType)))));
    if (dropButtonInst)
        dropButtonInst->setActive(match::isPistolNumber(selectedWeaponNum) || match::isHeavyNumber(selectedWeaponNum));
}

void WeaponSwitcherControl_SinglePlayer::ChangeWeaponButtonActivate(bool val, int number) {
    if (!ChangeWeaponButtonInst)
        core::logWarning("ChangeWeaponButtonInst is null");
    else
        ChangeWeaponButtonInst->setActive(val);
    // A number of zero or less leaves the old name in the text but is still stored below, where
    // changeWeaponWithPickUp reads it.
    if (number > 0) {
        if (WeaponToPickImage)
            WeaponToPickImage->setText(text::literal(shownName(iconOf(number))));
        else
            core::logWarning("WeaponToPickImage is null");
    }
    weaponNumToPick = number;
}

// Finds the nearest filled slot on each side of the selection. With a pistol and a grenade but no
// heavy weapon, selecting the pistol gives the knife as previous and the grenade as next. With the
// knife selected and only a heavy weapon held, both sides show the heavy weapon.
void WeaponSwitcherControl_SinglePlayer::UpdateWeaponSwitcher(int selected) {
    if (!playerIsAlive() || !PlayerInventoryInst) return;
    const auto& slots = *PlayerInventoryInst;
    const bool pistol = slots.isPistolWielded(), heavy = slots.isHeavyWielded(), grenade = slots.isGrenadeWielded();
    // Returns the first held slot in the order given, so each list below must run outward from the
    // selection; the knife closes the ring when none is held.
    const auto first = [](std::initializer_list<std::pair<bool, WeaponsType>> choices) {
        for (const auto& [held, slot] : choices)
            if (held) return slot;
        return WeaponsType::Knife;
    };
    if (match::isPistolNumber(selected)) {
        previousWeaponType = WeaponsType::Knife;
        nextWeaponType = first({{heavy, WeaponsType::Heavy}, {grenade, WeaponsType::Grenade}});
    } else if (match::isHeavyNumber(selected)) {
        previousWeaponType = first({{pistol, WeaponsType::Pistol}});
        nextWeaponType = first({{grenade, WeaponsType::Grenade}});
    } else if (selected == match::kGrenadeNumber) {
        previousWeaponType = first({{heavy, WeaponsType::Heavy}, {pistol, WeaponsType::Pistol}});
        nextWeaponType = WeaponsType::Knife;
    } else {
        previousWeaponType =
            first({{grenade, WeaponsType::Grenade}, {heavy, WeaponsType::Heavy}, {pistol, WeaponsType::Pistol}});
        nextWeaponType =
            first({{pistol, WeaponsType::Pistol}, {heavy, WeaponsType::Heavy}, {grenade, WeaponsType::Grenade}});
    }
    selectedWeaponNum = selected;
    showImages();
}

// Starting the count from 0 means a second change within the 90 frames gets its full run of
// repeats.
void WeaponSwitcherControl_SinglePlayer::fixSelectedWeapon() {
    checkIfWeaponIsSelectedProperly = true;
    counterForSelectedProperly = 0;
}

// Works without looking at the slots or the player's health, so it also applies when
// UpdateWeaponSwitcher would return early. A number that is no pistol, heavy weapon or grenade
// becomes the knife, and a running re-equip check ends so that it cannot bring the former weapon
// back.
void WeaponSwitcherControl_SinglePlayer::ResetWeaponSwitcher(int selected) {
    previousWeaponType = nextWeaponType = WeaponsType::Knife;
    selectedWeaponNum = match::kKnifeNumber;
    if (match::isPistolNumber(selected) || match::isHeavyNumber(selected) || selected == match::kGrenadeNumber)
        selectedWeaponNum = selected;
    showImages();
    checkIfWeaponIsSelectedProperly = false;
    counterForSelectedProperly = 0;
}

void WeaponSwitcherControl_SinglePlayer::showBattlePoints() {
    if (!currentWeaponBP_txt) return;
    const float points =
        GlobalVars.calculateBattlePoints(GlobalVars.battlePointsCurrnetWeapon, GlobalVars.currentWeaponLvlWon,
                                         GlobalVars.battlePointsPercentBonus_Stickers);
    // The remembered figure starts at -1, so a first result of 0 is still written, as 0.00 BP.
    if (points == shownBattlePoints_) return;
    shownBattlePoints_ = points;
    currentWeaponBP_txt->setText(text::literal(fmt::format("{:.2f} BP", points)));
}

void WeaponSwitcherControl_SinglePlayer::onUpdate() {
    showBattlePoints();
    if (!checkIfWeaponIsSelectedProperly || !playerIsAlive()) return;
    // The count moves only while the player lives, so a check interrupted by death resumes where
    // it stood. It is raised before the comparison: the tenth counted frame makes the first repeat
    // and the ninetieth makes the last and clears the count.
    const int frame = ++counterForSelectedProperly;
    if (std::ranges::find(kReEquipFrames, frame) != kReEquipFrames.end() && InstantiatePlayerWeaponInst)
        InstantiatePlayerWeaponInst->WeaponToInstantiateFromScripts(selectedWeaponNum);
    if (frame >= kReEquipFrames.back()) checkIfWeaponIsSelectedProperly = false, counterForSelectedProperly = 0;
}

void WeaponSwitcherControl_SinglePlayer::dragFinished(float position) {
    if (!playerIsAlive()) return;
    // The swipe was too short to count, so only the texts are drawn again.
    if (std::abs(position - 0.5f) <= kSwipeBand) return showImages();
    selectSlot(position < 0.5f ? previousWeaponType : nextWeaponType);
}

// The inventory is told before the hands. The selection is stored after both calls, so the
// re-equip check repeats this number whatever those calls did to the field.
void WeaponSwitcherControl_SinglePlayer::selectSlot(WeaponsType slot) {
    if (!playerIsAlive() || !PlayerInventoryInst || !InstantiatePlayerWeaponInst) return;
    const int number = slot == WeaponsType::Knife ? match::kKnifeNumber : numberIn(slot);
    if (number <= 0) return; // An empty slot has nothing to take up.
    PlayerInventoryInst->SelectNewWeapon(number);
    InstantiatePlayerWeaponInst->WeaponToInstantiateFromScripts(number);
    selectedWeaponNum = number;
    fixSelectedWeapon();
    showImages();
}

// Prefers the heavy weapon, then the pistol, then the knife; a grenade is not considered. Callers
// remove the thrown weapon from the inventory first, or it could be chosen again. The running
// re-equip check is ended because it would repeat a selection that no longer stands.
void WeaponSwitcherControl_SinglePlayer::equipBest() {
    selectedWeaponNum = match::kKnifeNumber;
    checkIfWeaponIsSelectedProperly = false;
    counterForSelectedProperly = 0;
    if (!PlayerInventoryInst || !InstantiatePlayerWeaponInst) return;
    const auto& slots = *PlayerInventoryInst;
    InstantiatePlayerWeaponInst->WeaponToInstantiateFromScripts(slots.isHeavyWielded()    ? slots.currentHeavyWielded
                                                                : slots.isPistolWielded() ? slots.currentPistolWielded
                                                                                          : match::kKnifeNumber);
}

void WeaponSwitcherControl_SinglePlayer::dropSelectedWeapon() {
    // The number is copied so that the throw below still names the same gun if the selection
    // changes during the removal.
    const int selected = selectedWeaponNum;
    if (!playerIsAlive() || !(match::isPistolNumber(selected) || match::isHeavyNumber(selected))) return;
    if (PlayerInventoryInst)
        PlayerInventoryInst->RemoveItemFromInventory(match::isHeavyNumber(selected) ? WeaponsType::Heavy
                                                                                    : WeaponsType::Pistol);
    throwWeapon(selected);
    equipBest();
}

// The weapon on the ground decides only which slot is emptied; taking it up does not happen here.
// With a pistol in hand and a heavy weapon lying there, the held heavy weapon is thrown and
// equipBest returns to the pistol. The throw must come before the removal, since it reads its
// number from the slot.
void WeaponSwitcherControl_SinglePlayer::changeWeaponWithPickUp() {
    const int lying = weaponNumToPick;
    if (!playerIsAlive() || !PlayerInventoryInst || !(match::isPistolNumber(lying) || match::isHeavyNumber(lying)))
        return;
    const bool heavy = match::isHeavyNumber(lying);
    throwWeapon(heavy ? PlayerInventoryInst->currentHeavyWielded : PlayerInventoryInst->currentPistolWielded);
    PlayerInventoryInst->RemoveItemFromInventory(heavy ? WeaponsType::Heavy : WeaponsType::Pistol);
    equipBest();
}

void WeaponSwitcherControl_SinglePlayer::throwWeapon(int weaponNum) {
    // An empty slot's number ends here, before the subtraction could wrap round to a huge index.
    // The two nested first children supply the position and direction of the throw.
    if (weaponNum <= 0 || !playerInst || !playerInst->child(0) || !playerInst->child(0)->child(0)) return;
    const auto index = static_cast<std::size_t>(weaponNum - 1);
    if (index >= weaponsToDrop.size()) return;
    const scene::Object& view = *playerInst->child(0)->child(0);
    scene::Object* thrown = world().instantiate(weaponsToDrop[index], view.position() + view.forward(), view.rotation(),
                                                world().findByName("DroppedWeaponsHolder"));
    if (!thrown) return;
    if (auto* body = thrown->get<physics::RigidBody>())
        body->addForce(view.forward() * kThrowImpulse, physics::ForceMode::Impulse);
    // Other weapons, such as a grenade, are finished after the push: the skin and record steps
    // concern pistols and heavy weapons.
    if (!match::isPistolNumber(weaponNum) && !match::isHeavyNumber(weaponNum)) return;
    const bool pistol = match::isPistolNumber(weaponNum);
    // This has to be a copy, because the global it comes from is overwritten at the end of the
    // method.
    const std::string skinName =
        pistol ? GlobalVars.pistolWeaponTookWithSkin.get() : GlobalVars.heavyWeaponTookWithSkin.get();
    // Read before removeWeaponIfPicked runs, so the thrown gun gets the record as it stood while
    // the gun was held.
    const std::string record = weapons::ReturnWeaponURLforCurrentWeapon::returnWeaponURLfromIndex(weaponNum);
    weapons::ReturnWeaponURLforCurrentWeapon::removeWeaponIfPicked(weaponNum);
    if (auto* remover = thrown->get<zr_Remover_modified>()) {
        remover->skinChoosedName = skinName;
        remover->weaponURLonThePickable = record;
    }
    // The thrown gun wears the record it was: its skin and attachables, as the pick-up it becomes will.
    if (auto* looks = thrown->getInChildren<weapons::SkinOnGunThrowed>(scene::Inactive::Include))
        looks->setSkinOnThePickable(skinName, record);
    if (skinName.empty()) return;
    if (pistol)
        GlobalVars.pistolWeaponTookWithSkin = "";
    else
        GlobalVars.heavyWeaponTookWithSkin = "";
}

} // namespace combat
