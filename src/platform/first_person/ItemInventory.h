#pragma once

#include "platform/first_person/ItemKind.h"
#include "platform/first_person/MagazineRecord.h"
#include "platform/scene/Behaviour.h"

#include <vector>

// What the player carries: whole items, each weapon's loaded magazine (`UnitBankInstances`) and loose rounds by kind
// (`InternalUnitBanks`). It sits beside the hub, answers the hub's `DepleteAmmo` and `RefillCurrentWeapon` attempts
// and provides the current weapon's counts; pick-ups reach it through the targeted events "GetInventory",
// "GetItemCount", "TryGiveItem", "TryGiveUnitBank" and "TryGiveUnits".
//
// Counts never go below zero nor above their capacity; what does not fit is refused and stays where it was.
namespace first_person {

class PlayerEventHub;
class WeaponSelector;

class ItemInventory : public scene::Behaviour {
public:
    std::vector<MagazineRecord> UnitBankInstances;
    std::vector<MagazineRecord> InternalUnitBanks;

    // Gives the weapon of that index its magazine, empty, if it has none yet.
    MagazineRecord& magazineOf(int weaponIndex, const std::shared_ptr<const MagazineKind>& kind);
    MagazineRecord* findMagazine(int weaponIndex);
    MagazineRecord& stockOf(const std::shared_ptr<const AmmoKind>& kind);

    bool TryGiveItem(const ItemKind* kind, int id);
    bool TryGiveUnitBank(const MagazineKind* kind, int amount, int id);
    bool TryGiveUnits(const AmmoKind* kind, int amount);
    int GetItemCount(const ItemKind* kind) const;

    // Moves loose rounds into the current weapon's magazine; false when nothing moved.
    bool refillCurrentWeapon();
    // Spends one round of the current weapon's magazine; false when it is empty.
    bool depleteAmmo();

protected:
    void onEnable() override;
    void onDisable() override;
    void answer(scene::Message& message) override;

private:
    MagazineRecord* currentMagazine();

    core::Handle<PlayerEventHub> hub_;
    core::Handle<WeaponSelector> selector_;
    std::vector<std::pair<const ItemKind*, int>> items_;
};

} // namespace first_person
