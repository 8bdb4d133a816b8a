/*
 * Resolves a slot index to a weapon model, and the model to the record text in use. Three sources
 * are asked in order: the map of picked-up texts, the player's chosen index into the owned list,
 * then the rented weapon. Saving a text compares it with the same sources, so one equal to the
 * player's own is not stored as a pick-up. The same code also writes records: a name part followed
 * by fields that start with "()", whose values pass through `KriptiraneShort`.
 */
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"

#include "platform/core/NumberText.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponURL.h"
#include "weapons/WeaponsOwnedData.h"

namespace weapons {
namespace {

using state::GlobalVars;
using state::KriptiraneShort;

// The placeholder that marks a base weapon picked up over the player's own.
constexpr std::string_view kPickedUpBase = "Base";

// -1 means that no owned weapon is chosen; a model missing from the map counts the same.
int chosenIndexOf(WeaponModel model) {
    const auto found = GlobalVars.weaponsChoosedToPlayWith.find(model);
    return found == GlobalVars.weaponsChoosedToPlayWith.end() ? -1 : found->second;
}

// An index past the end of the list gives null, as does a negative one. The pointer goes into the
// list itself, so use it before the list changes.
const WeaponGenerated* chosenOwned(WeaponModel model) {
    const int index = chosenIndexOf(model);
    WeaponsOwnedData* owned = WeaponsOwnedData::Instance();
    if (index < 0 || !owned || index >= static_cast<int>(owned->weaponsOwnedList.size())) return nullptr;
    return &owned->weaponsOwnedList[static_cast<std::size_t>(index)];
}

const WeaponGenerated* rented() {
    WeaponsOwnedData* owned = WeaponsOwnedData::Instance();
    return owned ? &owned->weaponRented : nullptr;
}

} // namespace

void ReturnWeaponURLforCurrentWeapon::onCreate() { object().root().keepAcrossScenes(); }

std::string ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(const WeaponGenerated& weapon) {
    std::string text = namePart(weapon.uniqueName);
    if (!weapon.attachablesOfWeaponUniqueName.empty())
        text += "()att=" + KriptiraneShort::kriptirai(weapon.attachablesOfWeaponUniqueName);
    text += stickerParts(weapon.stickersOnWeapon);
    text += "()bp=" + KriptiraneShort::kriptirai(core::shortest(weapon.addBP_Multiplier));
    text += "()lvlPl=" + KriptiraneShort::kriptirai(std::to_string(weapon.playerLvlWhenWeaponWon));
    // These two fields appear only when they say something: a weapon with no kills has no
    // killsMade field.
    if (weapon.selected) text += "()selected";
    if (weapon.killsMade > 0) text += "()killsMade=" + KriptiraneShort::kriptirai(std::to_string(weapon.killsMade));
    return text;
}

// An unknown index falls back to Melee, so it reads and writes the melee entry of the maps.
WeaponModel ReturnWeaponURLforCurrentWeapon::returnWeaponModelFromIndex(int indexForWpn) {
    const auto found = GlobalVars.IndexToWeaponURL.find(indexForWpn);
    return found == GlobalVars.IndexToWeaponURL.end() ? WeaponModel::Melee : found->second;
}

std::string ReturnWeaponURLforCurrentWeapon::returnWeaponURLfromIndex(int indexForWpn) {
    const WeaponModel model = returnWeaponModelFromIndex(indexForWpn);
    // An empty text counts as no pick-up, because `removeWeaponIfPicked` empties an entry and
    // leaves it in the map.
    if (const auto picked = GlobalVars.weaponsPickedUp.find(model);
        picked != GlobalVars.weaponsPickedUp.end() && !picked->second.empty())
        return picked->second;
    // Only an index of -1 leads to the rented weapon. A chosen index outside the owned list gives
    // "" even when the rented weapon is of this model.
    if (chosenIndexOf(model) == -1) {
        const WeaponGenerated* rentedWeapon = rented();
        return model == GlobalVars.rentedWeaponSelected && rentedWeapon ? rentedWeapon->weaponURL : std::string{};
    }
    const WeaponGenerated* owned = chosenOwned(model);
    return owned ? owned->weaponURL : std::string{};
}

void ReturnWeaponURLforCurrentWeapon::saveWeaponURLforIndex(int indexForWpn, const std::string& wpnURL) {
    const WeaponModel model = returnWeaponModelFromIndex(indexForWpn);
    if (chosenIndexOf(model) != -1) {
        if (const WeaponGenerated* owned = chosenOwned(model); owned && owned->weaponURL == wpnURL) return;
    } else if (model == GlobalVars.rentedWeaponSelected) {
        if (const WeaponGenerated* rentedWeapon = rented(); rentedWeapon && rentedWeapon->weaponURL == wpnURL) return;
    }
    // An empty text would read as no pick-up and bring the player's own weapon back, so a base
    // weapon is stored as "Base".
    GlobalVars.weaponsPickedUp[model] = wpnURL.empty() ? std::string{kPickedUpBase} : wpnURL;
}

void ReturnWeaponURLforCurrentWeapon::removeWeaponIfPicked(int indexForWpn) {
    GlobalVars.weaponsPickedUp[returnWeaponModelFromIndex(indexForWpn)].clear();
}

WeaponModel ReturnWeaponURLforCurrentWeapon::returnWeaponModelFromWpnURL(std::string_view wpnURL) {
    if (wpnURL.empty()) return WeaponModel::Melee;
    const std::optional<ReadWeapon> read = readWeaponURL(wpnURL);
    return read ? read->weapon.modelOfWeapon : WeaponModel::Melee;
}

std::string ReturnWeaponURLforCurrentWeapon::generateWeaponURLfromWeaponModel(WeaponModel modelOfwpn) {
    WeaponGenerated weapon;
    bool found = false;
    // The loop goes on after a match, so the last Common entry of the model decides the record.
    for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(WeaponTier::Common)) {
        if (entry->modelOfTheWeapon != modelOfwpn) continue;
        found = true;
        weapon.tierOfWeapon = WeaponTier::Common;
        weapon.uniqueName = entry->uniqueName;
        weapon.categoryOfWeapon = entry->categoryOfWeapon;
        weapon.modelOfWeapon = entry->modelOfTheWeapon;
        weapon.subModelOfWeapon = entry->subModelOfTheWeapon;
        weapon.dropFactorChance = entry->chanceFactorToWinWeapon;
        // The catalogue's bounds are whole tenths: a draw of 12 becomes a multiplier of 1.2.
        const int tenths = core::random().range(entry->bpMultiplier_from, entry->bpMultiplier_to + 1);
        weapon.addBP_Multiplier = static_cast<float>(tenths) / 10;
        weapon.playerLvlWhenWeaponWon = GlobalVars.PlayerCurrentLevel_BattlePointsSystem();
    }
    if (!found) return {};
    weapon.weaponURL = namePart(weapon.uniqueName) + "()bp=" +
                       KriptiraneShort::kriptirai(core::shortest(weapon.addBP_Multiplier)) + "()lvlPl=" +
                       KriptiraneShort::kriptirai(std::to_string(weapon.playerLvlWhenWeaponWon));
    return weapon.weaponURL;
}

std::string ReturnWeaponURLforCurrentWeapon::generateWeaponURLfromIndex(int indexForWpn) {
    core::logWarning("{}", indexForWpn);
    return generateWeaponURLfromWeaponModel(returnWeaponModelFromIndex(indexForWpn));
}

} // namespace weapons
