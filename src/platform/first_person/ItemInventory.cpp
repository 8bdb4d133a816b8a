/*
 * Keeps the player's items, loaded magazines and loose rounds, and serves them in two ways:
 * through handlers bound on the hub between onEnable and onDisable, and through the targeted
 * messages that answer routes. Ammunition flows one way: gifts land in InternalUnitBanks,
 * refillCurrentWeapon moves rounds from there into the wielded weapon's magazine, and depleteAmmo
 * spends them. The hub handlers start from currentMagazine, which asks the weapon selector what is
 * in hand. Records are made on demand, so even a read can add an empty one.
 */
#include "platform/first_person/ItemInventory.h"

#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/TargetedEvent.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/scene/Object.h"

namespace first_person {

// Adding a record can move the others in the vector, so a returned reference must not be kept
// across a call that may add a weapon. Without a kind the record has capacity 0 and takes no
// rounds.
MagazineRecord& ItemInventory::magazineOf(int weaponIndex, const std::shared_ptr<const MagazineKind>& kind) {
    if (MagazineRecord* found = findMagazine(weaponIndex)) return *found;
    return UnitBankInstances.emplace_back(MagazineRecord{.UnitType = kind ? kind->UnitType : nullptr,
                                                         .Count = 0,
                                                         .Capacity = kind ? kind->Capacity : 0,
                                                         .ID = weaponIndex});
}

MagazineRecord* ItemInventory::findMagazine(int weaponIndex) {
    for (MagazineRecord& record : UnitBankInstances) {
        if (record.ID == weaponIndex) return &record;
    }
    return nullptr;
}

MagazineRecord& ItemInventory::stockOf(const std::shared_ptr<const AmmoKind>& kind) {
    for (MagazineRecord& record : InternalUnitBanks) {
        if (record.UnitType == kind) return record;
    }
    return InternalUnitBanks.emplace_back(
        MagazineRecord{.UnitType = kind, .Count = 0, .Capacity = kind ? kind->StockCapacity : 0});
}

bool ItemInventory::TryGiveItem(const ItemKind* kind, int id) {
    if (!kind) return false;
    items_.emplace_back(kind, id);
    return true;
}

// The rounds go to the loose stock, not into a loaded magazine. An amount of 0 or less means one
// full magazine, 30 rounds at the default capacity.
bool ItemInventory::TryGiveUnitBank(const MagazineKind* kind, int amount, int) {
    if (!kind || !kind->UnitType) return false;
    return TryGiveUnits(kind->UnitType.get(), amount > 0 ? amount : kind->Capacity);
}

bool ItemInventory::TryGiveUnits(const AmmoKind* kind, int amount) {
    if (!kind || amount <= 0) return false;
    for (MagazineRecord& record : InternalUnitBanks) {
        if (record.UnitType.get() != kind) continue;
        if (record.room() == 0) return false;
        // A gift that fits only in part still succeeds: with 80 of 90 held, an offer of 30 adds 10
        // and returns true.
        record.Count += std::min(amount, record.room());
        return true;
    }
    // A kind not carried yet gets a stock of its own; the kind outlives the stock through the weapon that names it.
    std::shared_ptr<const AmmoKind> shared;
    // The shared pointer can come only from a weapon's magazine record, so rounds of a kind that
    // no such record names are refused below.
    for (const MagazineRecord& record : UnitBankInstances) {
        if (record.UnitType.get() == kind) shared = record.UnitType;
    }
    if (!shared) return false;
    MagazineRecord& stock = stockOf(shared);
    stock.Count = std::min(amount, stock.Capacity);
    return stock.Count > 0;
}

int ItemInventory::GetItemCount(const ItemKind* kind) const {
    int count = 0;
    for (const auto& [item, id] : items_)
        count += item == kind ? 1 : 0;
    // Ammunition counts by loose rounds; those loaded in magazines are left out.
    for (const MagazineRecord& record : InternalUnitBanks)
        count += record.UnitType.get() == kind ? record.Count : 0;
    return count;
}

MagazineRecord* ItemInventory::currentMagazine() {
    if (!selector_) selector_ = object().root().getInChildren<WeaponSelector>(scene::Inactive::Include);
    if (!selector_) return nullptr;
    const WeaponViewModel* weapon = selector_->currentWeapon();
    if (!weapon || !weapon->magazine) return nullptr;
    return &magazineOf(selector_->currentIndex(), weapon->magazine);
}

bool ItemInventory::refillCurrentWeapon() {
    MagazineRecord* magazine = currentMagazine();
    if (!magazine || !magazine->UnitType) return false;
    // This may grow InternalUnitBanks, but magazine points into UnitBankInstances and stays valid.
    // With 12 of 30 loaded and 10 loose, 10 move, leaving 22 loaded and none loose.
    MagazineRecord& stock = stockOf(magazine->UnitType);
    const int moved = std::min(stock.Count, magazine->room());
    if (moved <= 0) return false;
    stock.Count -= moved;
    magazine->Count += moved;
    return true;
}

bool ItemInventory::depleteAmmo() {
    // This call comes first because it also looks up selector_, which the test below reads.
    MagazineRecord* magazine = currentMagazine();
    // A weapon without a magazine, such as a knife, never runs dry.
    if (!magazine) return selector_ && selector_->currentWeapon();
    if (magazine->Count <= 0) return false;
    --magazine->Count;
    return true;
}

void ItemInventory::onEnable() {
    hub_ = PlayerEventHub::of(object());
    if (!hub_) return;
    PlayerEventHub& hub = *hub_;
    hub.DepleteAmmo.answer(this, [this] { return depleteAmmo(); });
    hub.RefillCurrentWeapon.answer(this, [this] { return refillCurrentWeapon(); });
    hub.CurrentWeaponAmmoCount.provide(this, [this] {
        const MagazineRecord* magazine = currentMagazine();
        return magazine ? magazine->Count : 0;
    });
    hub.CurrentWeaponMaxAmmoCount.provide(this, [this] {
        const MagazineRecord* magazine = currentMagazine();
        return magazine ? magazine->Capacity : 0;
    });
    hub.CurrentWeaponClipCount.provide(this, [this] {
        const MagazineRecord* magazine = currentMagazine();
        return magazine && magazine->UnitType ? stockOf(magazine->UnitType).Count : 0;
    });
}

void ItemInventory::onDisable() {
    if (hub_) hub_->unregister(this);
}

// No branch returns after a match, so the message is offered to all five handlers.
void ItemInventory::answer(scene::Message& message) {
    TargetedEvent<ItemInventory*>::on(message, "GetInventory", [this] { return this; });
    TargetedEvent<int, const ItemKind*>::on(message, "GetItemCount",
                                            [this](const ItemKind* kind) { return GetItemCount(kind); });
    TargetedEvent<bool, const ItemKind*, int>::on(
        message, "TryGiveItem", [this](const ItemKind* kind, int id) { return TryGiveItem(kind, id); });
    TargetedEvent<bool, const MagazineKind*, int, int>::on(
        message, "TryGiveUnitBank",
        [this](const MagazineKind* kind, int amount, int id) { return TryGiveUnitBank(kind, amount, id); });
    TargetedEvent<bool, const AmmoKind*, int>::on(
        message, "TryGiveUnits", [this](const AmmoKind* kind, int amount) { return TryGiveUnits(kind, amount); });
}

} // namespace first_person
