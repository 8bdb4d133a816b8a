/*
 * Changes the weapon in the player's hands by number and keeps the inventory, the stored weapon
 * name and the ammunition in step with it. The pick-up methods ask takeIntoSlot first and stop
 * there on a refusal; after that setWeapon starts the change, a timer is set for the refill, and
 * connectWeaponNumAndIndex records the name. That name, kept in PlayerSaveData, is the key by
 * which the ammunition methods find their records and templates, so it has to be current before
 * they run.
 */
#include "combat/weapons/InstantiatePlayerWeapon.h"

#include "combat/weapons/InMatchWeaponIndex.h"
#include "match/AI_DataClass_Component.h"
#include "match/RepresentPlayerInventory.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponsOwnedData.h"

namespace combat {
namespace {

using state::GlobalVars;

// The refill waits for the new weapon to be in hand, and tries again each second while its magazine is empty.
constexpr float kRefillAfterEquipSeconds = 0.2f;
constexpr float kRefillRetrySeconds = 1;
// Filling to capacity waits for the weapon in hand to be the one asked for.
constexpr float kFillToCapacitySeconds = 0.2f;

// A kind of rounds belongs to the weapon whose name its display name carries ("AK47 round").
bool isAmmoOf(const first_person::MagazineRecord& record, std::string_view weapon) {
    // This is a case-sensitive substring test, so the name must be spelled as in the display name.
    // A record without a unit type matches no weapon.
    return record.UnitType && record.UnitType->DisplayName.find(weapon) != std::string::npos;
}

} // namespace

void InstantiatePlayerWeapon::onCreate() {
    if (!PlayerEventHandlerInst) PlayerEventHandlerInst = first_person::PlayerEventHub::of(object());
    if (!aiDataOfPlayer) aiDataOfPlayer = object().get<match::AI_DataClass_Component>();
}

void InstantiatePlayerWeapon::onStart() {
    // The first entry for a weapon name wins; a later duplicate in the array is ignored.
    for (const BulletAmmoObject& ammo : ammoObjectsArr)
        ammoObjectsDictionary.try_emplace(ammo.nameOfWeapon_theAmmoIs, ammo.ammoGameObject);
    // A change of weapon lifts a forced stop of the reload, as it begins and once the new weapon is in hand.
    if (PlayerEventHandlerInst) {
        const auto lift = [] { GlobalVars.isWeaponForcedStopReloading = false; };
        PlayerEventHandlerInst->SetWeapon.started.subscribe(this, lift);
        PlayerEventHandlerInst->SetWeapon.stopped.subscribe(this, lift);
    }
}

std::string InstantiatePlayerWeapon::knifeNameInUse() {
    auto* owned = weapons::WeaponsOwnedData::Instance();
    // The chosen owned knife comes first, then the rented one, then the default. A choice of -1,
    // an index past the end of the list or a missing owned list falls through to the next source.
    const int chosen = GlobalVars.weaponsChoosedToPlayWith[weapons::WeaponModel::Melee];
    if (chosen != -1 && owned && chosen >= 0 && chosen < static_cast<int>(owned->weaponsOwnedList.size()))
        return std::string{core::nameOf(owned->weaponsOwnedList[static_cast<std::size_t>(chosen)].subModelOfWeapon)};
    if (GlobalVars.rentedWeaponSelected == weapons::WeaponModel::Melee && owned)
        return std::string{core::nameOf(owned->weaponRented.subModelOfWeapon)};
    return GlobalVars.weaponsChoosedToPlayWithDefault[weapons::WeaponModel::Melee];
}

void InstantiatePlayerWeapon::setWeapon(int number) {
    if (!PlayerEventHandlerInst) return;
    // A reload in progress ends now, so the weapon it belongs to is never both in hand and on its way out.
    PlayerEventHandlerInst->Reload.stop();
    PlayerEventHandlerInst->SetWeapon.tryStart(number);
}

void InstantiatePlayerWeapon::scheduleRefill(float delay) {
    refillTimer_.start(*this, delay, [this] { refillWeapon(); });
}

void InstantiatePlayerWeapon::InstantiateDeafaultWeapon() {
    setWeapon(defaultWeaponIndex);
    if (InventoryRepresentationInst) InventoryRepresentationInst->SetDefaultWeapon(defaultWeaponIndex);
    scheduleRefill(kRefillAfterEquipSeconds);
    connectWeaponNumAndIndex(defaultWeaponIndex);
}

void InstantiatePlayerWeapon::WeaponToInstantiate(int number) {
    setWeapon(number);
    // A grenade gets no refill timer; its ammunition object is created at the player's position
    // instead.
    if (number == match::kGrenadeNumber) {
        world().instantiate(GrenadeAmmoGameObject, object().position(), object().rotation());
    } else {
        scheduleRefill(kRefillAfterEquipSeconds);
    }
    if (InventoryRepresentationInst) InventoryRepresentationInst->SelectNewWeapon(number);
    connectWeaponNumAndIndex(number);
}

// Makes the same change as WeaponToInstantiate but neither schedules a refill nor creates grenade
// ammunition. WeaponThrowedAndEmpty uses it to fall back on a weapon from the remaining slots.
void InstantiatePlayerWeapon::WeaponToInstantiateFromScripts(int number) {
    setWeapon(number);
    if (InventoryRepresentationInst) InventoryRepresentationInst->SelectNewWeapon(number);
    connectWeaponNumAndIndex(number);
}

bool InstantiatePlayerWeapon::takeIntoSlot(int number) {
    // The dead take nothing.
    if (PlayerEventHandlerInst && PlayerEventHandlerInst->Dead.isActive()) return false;
    // Without an inventory representation every pick-up is refused, and the callers then leave the
    // weapon in hand as it is.
    return InventoryRepresentationInst && InventoryRepresentationInst->TryPickWeapon(number);
}

bool InstantiatePlayerWeapon::TryPickWeapon(int number) {
    if (!takeIntoSlot(number)) return false;
    setWeapon(number);
    scheduleRefill(kRefillAfterEquipSeconds);
    connectWeaponNumAndIndex(number);
    return true;
}

bool InstantiatePlayerWeapon::TryPickPistolWeaponWithSkin(int number, const std::string& skin,
                                                          const std::string& wpnURL) {
    if (!takeIntoSlot(number)) return false;
    // The skin and URL are stored before setWeapon, so that whatever reacts to the change finds
    // the values of the new weapon and not those of the previous one.
    GlobalVars.pistolWeaponTookWithSkin = skin;
    weapons::ReturnWeaponURLforCurrentWeapon::saveWeaponURLforIndex(number, wpnURL);
    setWeapon(number);
    scheduleRefill(kRefillAfterEquipSeconds);
    connectWeaponNumAndIndex(number);
    return true;
}

bool InstantiatePlayerWeapon::TryPickHeavyWeaponWithSkin(int number, const std::string& skin,
                                                         const std::string& wpnURL) {
    if (!takeIntoSlot(number)) return false;
    // Heavy weapons keep their skin in a variable of their own, so taking a pistol afterwards does
    // not overwrite it.
    GlobalVars.heavyWeaponTookWithSkin = skin;
    weapons::ReturnWeaponURLforCurrentWeapon::saveWeaponURLforIndex(number, wpnURL);
    setWeapon(number);
    scheduleRefill(kRefillAfterEquipSeconds);
    connectWeaponNumAndIndex(number);
    return true;
}

void InstantiatePlayerWeapon::ExitingPickableWeapon() {
    if (InventoryRepresentationInst) InventoryRepresentationInst->ExitingPickableWeapon();
}

void InstantiatePlayerWeapon::ThrowOldWeapon(int number) {
    if (InventoryRepresentationInst) InventoryRepresentationInst->ThrowOldWeapon(number);
}

void InstantiatePlayerWeapon::WeaponThrowedAndEmpty(match::WeaponsType type) {
    if (!InventoryRepresentationInst) return;
    // The slot is emptied first, because the choice below reads the same slots. A heavy weapon is
    // preferred, then a pistol, and the knife is taken when neither is left.
    InventoryRepresentationInst->RemoveItemFromInventory(type);
    const auto& slots = *InventoryRepresentationInst;
    WeaponToInstantiateFromScripts(slots.isHeavyWielded()    ? slots.currentHeavyWielded
                                   : slots.isPistolWielded() ? slots.currentPistolWielded
                                                             : match::kKnifeNumber);
}

std::string InstantiatePlayerWeapon::returnWeaponNameFromIndex(int weaponNum) {
    return std::string{weaponNameOfNumber(weaponNum)};
}

std::string InstantiatePlayerWeapon::findTheCurrentSkin(const std::string& weaponName) {
    std::string name = weaponName;
    // Skins are listed under the knife's model, so the first "Knife" in the name is swapped for
    // the chosen model before the search. Other names are searched unchanged; the first skin
    // containing the name wins, and no match gives an empty string.
    if (const auto knife = name.find("Knife"); knife != std::string::npos)
        name.replace(knife, std::string_view{"Knife"}.size(), GlobalVars.knifeModelChoosed);
    for (const std::string& skin : GlobalVars.skinsSelectedArr)
        if (skin.find(name) != std::string::npos) return skin;
    return "";
}

void InstantiatePlayerWeapon::SetAmmo(int AmmoInWeapon, int AmmoInClip) {
    auto* inventory = object().get<first_person::ItemInventory>();
    if (!inventory) return;
    const std::string& weapon = state::PlayerSaveData.playerCurrentWeapon;
    // Each matching record gets the whole number and nothing is shared out: with 30 and two
    // matching records, both hold 30. AmmoInWeapon goes to UnitBankInstances, AmmoInClip to
    // InternalUnitBanks.
    for (first_person::MagazineRecord& magazine : inventory->UnitBankInstances)
        if (isAmmoOf(magazine, weapon)) magazine.Count = AmmoInWeapon;
    for (first_person::MagazineRecord& stock : inventory->InternalUnitBanks)
        if (isAmmoOf(stock, weapon)) stock.Count = AmmoInClip;
}

void InstantiatePlayerWeapon::SetMaxAmmo() { startRoutine(fillToCapacity()); }

scene::Routine InstantiatePlayerWeapon::fillToCapacity() {
    co_await scene::seconds(kFillToCapacitySeconds);
    // The weapon is looked up only after the wait, so a change made just before SetMaxAmmo has had
    // time to finish. A knife ends the routine with no record touched.
    if (PlayerEventHandlerInst && PlayerEventHandlerInst->CurrentWeaponName.get().find("Knife") != std::string::npos)
        co_return;
    auto* inventory = object().get<first_person::ItemInventory>();
    if (!inventory) co_return;
    const std::string& weapon = state::PlayerSaveData.playerCurrentWeapon;
    for (auto* records : {&inventory->UnitBankInstances, &inventory->InternalUnitBanks})
        for (first_person::MagazineRecord& record : *records)
            if (isAmmoOf(record, weapon)) record.Count = record.Capacity;
}

void InstantiatePlayerWeapon::connectWeaponNumAndIndex(int weaponNum) {
    lastWeaponIndex = weaponNum;
    // A number outside the table is still remembered in lastWeaponIndex, but both stored names
    // stay those of the previous weapon.
    if (weaponNum < 1 || weaponNum > 23) return;
    const std::string name = weaponNum == match::kKnifeNumber ? knifeNameInUse() : returnWeaponNameFromIndex(weaponNum);
    if (aiDataOfPlayer) aiDataOfPlayer->ai_Data->currentWeaponName = name;
    // The save data holds the plain word "Knife" whatever the model, while ai_Data gets the
    // model's own name. For other weapons both are the table's name: 17 stores "AK47" in each.
    state::PlayerSaveData.playerCurrentWeapon = weaponNum == match::kKnifeNumber ? "Knife" : name;
}

void InstantiatePlayerWeapon::GiveAmmo() {
    if (!PlayerEventHandlerInst) return;
    PlayerEventHandlerInst->RefillCurrentWeapon.tryIt();
    const std::string& weapon = state::PlayerSaveData.playerCurrentWeapon;
    const auto ammo = ammoObjectsDictionary.find(weapon);
    // A weapon with no ammunition template, for which the first refill attempt was all there is,
    // leaves here with a warning and no retry.
    if (ammo == ammoObjectsDictionary.end()) {
        core::logWarning("ammoObjectsDictionary[PlayerSaveData.playerCurrentWeapon] is null");
        return;
    }
    // The count is read after the first attempt and before the ammunition object exists, so an
    // empty magazine at this point books another try one second later.
    if (PlayerEventHandlerInst->CurrentWeaponAmmoCount.get() == 0) scheduleRefill(kRefillRetrySeconds);
    world().instantiate(ammo->second, object().position(), object().rotation());
    // Tried again because the first attempt ran before the new ammunition object was created.
    PlayerEventHandlerInst->RefillCurrentWeapon.tryIt();
}

} // namespace combat
