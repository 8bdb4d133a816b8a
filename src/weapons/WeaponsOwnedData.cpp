/*
 * Rebuilds the player's weapons from the URL texts in `GlobalVars`, turns them back into records
 * for saving, and credits kills to the weapon in play. `weaponsChoosedToPlayWith` links the two
 * sides: it maps a model to an index in `weaponsOwnedList`. There -1 stands for the base weapon,
 * or for the rented one when `rentedWeaponSelected` names that model. The indices hold only for
 * the list as last loaded, so anything that reorders or removes entries must reload or remap them.
 */
#include "weapons/WeaponsOwnedData.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponURL.h"

namespace weapons {
namespace {

using state::GlobalVars;

core::Handle<WeaponsOwnedData> instance;
// Without this, a restarted state would still see the earlier object, and `onCreate` would destroy
// the new one as a duplicate.
const core::ResetOnRestart resetInstance{[] { instance = nullptr; }};

} // namespace

WeaponsOwnedData* WeaponsOwnedData::Instance() { return instance.get(); }

void WeaponsOwnedData::onCreate() {
    // A duplicate leaves before it registers itself, so `ownedWeaponsStore` goes on pointing at
    // the first object.
    if (instance && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = this;
    object().root().keepAcrossScenes();
    GlobalVars.ownedWeaponsStore = {*this, *this};
}

void WeaponsOwnedData::onDestroy() { GlobalVars.ownedWeaponsStore.unlink(*this); }

void WeaponsOwnedData::loadAllWeaponsOwned() {
    // Only the values are reset. The keys stay, because a model without a key can't be chosen
    // further down.
    for (auto& [model, index] : GlobalVars.weaponsChoosedToPlayWith)
        index = -1;
    weaponRented.isRentedCreated = false;
    GlobalVars.rentedWeaponSelected = WeaponModel::None;
    weaponsOwnedList.clear();

    if (!GlobalVars.WeaponRentedURL.empty()) {
        if (std::optional<ReadWeapon> read = readWeaponURL(GlobalVars.WeaponRentedURL)) {
            read->weapon.isRentedCreated = true;
            read->weapon.weaponURL = GlobalVars.WeaponRentedURL;
            if (!read->isCatalogued) read->weapon.selected = false;
            weaponRented = std::move(read->weapon);
            // The `contains` test comes first because `operator[]` would add a key for a model
            // that had none.
            if (weaponRented.selected && GlobalVars.weaponsChoosedToPlayWith.contains(weaponRented.modelOfWeapon)) {
                GlobalVars.weaponsChoosedToPlayWith[weaponRented.modelOfWeapon] = -1;
                GlobalVars.rentedWeaponSelected = weaponRented.modelOfWeapon;
            }
        }
    }

    // Stored weapons come after the rented one so that a selected stored weapon of the same model
    // takes the choice from it. If several stored ones of a model are selected, the last gets the
    // index.
    for (const std::string& text : GlobalVars.allWeaponsOwnedURL) {
        std::optional<ReadWeapon> read = readWeaponURL(text);
        if (!read) continue;
        WeaponGenerated& weapon = weaponsOwnedList.emplace_back(std::move(read->weapon));
        weapon.weaponURL = text;
        // One that the catalogue lacks keeps its stored text, selection included, but cannot be played.
        if (!read->isCatalogued) weapon.selected = false;
        const auto chosen = GlobalVars.weaponsChoosedToPlayWith.find(weapon.modelOfWeapon);
        if (weapon.selected && chosen != GlobalVars.weaponsChoosedToPlayWith.end()) {
            // The index comes from the list, not from the position of the text, since unreadable
            // texts are skipped. With three texts, the second unreadable, the third weapon gets
            // index 1.
            chosen->second = static_cast<int>(weaponsOwnedList.size()) - 1;
            if (weapon.modelOfWeapon == GlobalVars.rentedWeaponSelected) GlobalVars.rentedWeaponSelected = WeaponModel::None;
        }
    }
    // Base weapons go last: they must not shift the indices just stored, and they need to see
    // which models are still at -1.
    loadDefaultWeapons();
}

void WeaponsOwnedData::loadDefaultWeapons() {
    for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(WeaponTier::Base)) {
        WeaponGenerated weapon;
        weapon.uniqueName = entry->uniqueName;
        weapon.categoryOfWeapon = entry->categoryOfWeapon;
        weapon.modelOfWeapon = entry->modelOfTheWeapon;
        weapon.subModelOfWeapon = entry->subModelOfTheWeapon;
        weapon.tierOfWeapon = WeaponTier::Base;
        weapon.dropFactorChance = entry->chanceFactorToWinWeapon;
        weapon.addBP_Multiplier = GlobalVars.BP_BASE_MP;
        weapon.playerLvlWhenWeaponWon = 1;
        weapon.weaponURL = namePart(weapon.uniqueName);
        const auto chosen = GlobalVars.weaponsChoosedToPlayWith.find(weapon.modelOfWeapon);
        // The base weapon is the fallback, selected when neither a stored nor the rented weapon
        // holds its model. The index stays at -1 even then.
        if (chosen != GlobalVars.weaponsChoosedToPlayWith.end() && chosen->second == -1 &&
            weapon.modelOfWeapon != GlobalVars.rentedWeaponSelected) {
            weapon.selected = true;
            weapon.weaponURL += "()selected";
        }
        weaponsOwnedList.push_back(std::move(weapon));
    }
}

state::StoredRecords WeaponsOwnedData::storedWeapons() {
    state::StoredRecords stored;
    for (WeaponGenerated& weapon : weaponsOwnedList) {
        // Base weapons are made anew from the catalogue at each load, so saving them would
        // duplicate them.
        if (weapon.tierOfWeapon == WeaponTier::Base) continue;
        // Kills are credited through the chosen index, so a selected weapon's text may be out of
        // date and is written again. The others keep the text they were read with.
        if (weapon.selected) weapon.weaponURL = ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(weapon);
        stored.records.push_back(weapon.weaponURL);
        // Slot 0 belongs to the tier of value 1, which works because Base was skipped above.
        int& count = stored.counts[static_cast<std::size_t>(weapon.tierOfWeapon) - 1];
        count = state::saturatingAdd(count, 1);
    }
    return stored;
}

void WeaponsOwnedData::creditKill(std::string_view weaponURL) {
    const WeaponModel model = ReturnWeaponURLforCurrentWeapon::returnWeaponModelFromWpnURL(weaponURL);
    const auto picked = GlobalVars.weaponsPickedUp.find(model);
    // A weapon picked up for this model is the one in use, so the kill isn't credited to an owned
    // one.
    if (picked != GlobalVars.weaponsPickedUp.end() && !picked->second.empty()) return;
    const auto chosen = GlobalVars.weaponsChoosedToPlayWith.find(model);
    const int index = chosen == GlobalVars.weaponsChoosedToPlayWith.end() ? -1 : chosen->second;
    // A model at index 2 credits the third entry. At -1 the rented weapon is credited if it holds
    // the model, and a base weapon gets nothing.
    if (index >= 0 && index < static_cast<int>(weaponsOwnedList.size())) {
        WeaponGenerated& weapon = weaponsOwnedList[static_cast<std::size_t>(index)];
        weapon.killsMade = state::saturatingAdd(weapon.killsMade, 1);
    } else if (index == -1 && model == GlobalVars.rentedWeaponSelected) {
        weaponRented.killsMade = state::saturatingAdd(weaponRented.killsMade, 1);
    }
}

} // namespace weapons
