/*
 * Holds the rules shared by inventory screens: filtering by category and model, working out battle
 * points, reading stickers and catalogue entries, and choosing the weapon to play with. A choice
 * lives in several places at once, namely the selected flag, a mark inside the record string and
 * entries in GlobalVars, and the two choose functions change them together. Each change to owned
 * records ends by rebuilding the stored list and then saving, in that order.
 */
#include "inventory/InventoryRules.h"

#include "platform/core/EnumNames.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponsOwnedData.h"

#include <algorithm>
#include <fmt/format.h>

namespace inventory {
namespace {

using state::GlobalVars;
using weapons::WeaponTier;
using C = WeaponCategory;
using M = WeaponModel;
using K = SubWeaponModel;

// Written into a weapon's record string, so that the choice is kept along with the record.
constexpr std::string_view kSelectedMark = "()selected";

template <class T>
bool holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

// Searches again after each erase until no mark is left, so a record ending in two marks loses
// both.
void removeSelectedMarks(WeaponGenerated& weapon) {
    weapon.selected = false;
    for (std::size_t at = weapon.weaponURL.find(kSelectedMark); at != std::string::npos;
         at = weapon.weaponURL.find(kSelectedMark))
        weapon.weaponURL.erase(at, kSelectedMark.size());
}

// Adds the mark only if it is missing, so marking twice leaves the record with one.
void markSelected(WeaponGenerated& weapon) {
    weapon.selected = true;
    if (weapon.weaponURL.find(kSelectedMark) == std::string::npos) weapon.weaponURL += kSelectedMark;
}

// Rebuilds the stored list from nothing. Base weapons are skipped, so a position in it need not
// match the index in weaponsOwnedList.
void storeOwnedRecords(const weapons::WeaponsOwnedData& owned) {
    GlobalVars.allWeaponsOwnedURL.clear();
    for (const WeaponGenerated& weapon : owned.weaponsOwnedList)
        if (weapon.tierOfWeapon != WeaponTier::Base) GlobalVars.allWeaponsOwnedURL.push_back(weapon.weaponURL);
}

void commitChoice(weapons::WeaponsOwnedData& owned) {
    // Must come before the save, which would otherwise write the old records.
    storeOwnedRecords(owned);
    GlobalVars.SaveGameData();
}

} // namespace

// An empty category list lets nothing through, while a missing or empty model list lets every
// model through. Sub-models are looked at only when models are listed.
bool passesFilter(const WeaponGenerated& weapon, const WeaponFilter& filter) {
    if (!holds(filter.categories, weapon.categoryOfWeapon)) return false;
    if (!filter.models || filter.models->empty()) return true;
    if (!holds(*filter.models, weapon.modelOfWeapon)) return false;
    return !filter.subModels || filter.subModels->empty() || holds(*filter.subModels, weapon.subModelOfWeapon);
}

// Tabs 1 to 7 hold one category each, which categoryTabOf relies on; 0 and any unknown number show
// everything.
WeaponFilter categoryTabFilter(int tab) {
    switch (tab) {
    case 1: return {{C::Melee}};
    case 2: return {{C::Pistol}};
    case 3: return {{C::Heavy}};
    case 4: return {{C::SMG}};
    case 5: return {{C::Assault}};
    case 6: return {{C::Snipers}};
    case 7: return {{C::Equipment}};
    default: return {{C::Melee, C::Pistol, C::Heavy, C::SMG, C::Assault, C::Snipers, C::Equipment}};
    }
}

// Titles stand in the order of the tab numbers in categoryTabFilter, so the two must change
// together. The number is clamped: -3 gives "All", and one past the end gives the last title.
std::string_view categoryTabTitle(int tab) {
    constexpr std::array<std::string_view, kCategoryTabCount> titles{"All", "Melee",   "Pistols", "Shotguns",
                                                                     "SMG", "Assault", "Snipers", "Equipment"};
    return titles[static_cast<std::size_t>(std::clamp(tab, 0, kCategoryTabCount - 1))];
}

// Knives share the model Melee and are told apart by sub-model; the other rows carry None there.
// The array's size is fixed, so a new row needs a larger number.
const std::array<ModelFilter, 25> kModelFilters{{
    {"Bajonett", C::Melee, M::Melee, K::Bajonett},
    {"Karambit", C::Melee, M::Melee, K::Karambit},
    {"PushKnives", C::Melee, M::Melee, K::PushKnives},
    {"Huntsman", C::Melee, M::Melee, K::Huntsman},
    {"Butterfly", C::Melee, M::Melee, K::Butterfly},
    {"Glock", C::Pistol, M::Glock, K::None},
    {"USP", C::Pistol, M::USP, K::None},
    {"Tec9", C::Pistol, M::Tec9, K::None},
    {"FiveSeven", C::Pistol, M::Fiveseven, K::None},
    {"Deagle", C::Pistol, M::Deagle, K::None},
    {"M3Super90", C::Heavy, M::M3Super90, K::None},
    {"BM4", C::Heavy, M::BM4, K::None},
    {"Mac10", C::SMG, M::Mac10, K::None},
    {"MP5S", C::SMG, M::MP5S, K::None},
    {"UMP45", C::SMG, M::UMP45, K::None},
    {"P90", C::SMG, M::P90, K::None},
    {"AK47", C::Assault, M::AK47, K::None},
    {"M4A1", C::Assault, M::M4A1, K::None},
    {"Famas", C::Assault, M::FrenchAssault, K::None},
    {"AUG", C::Assault, M::AUG, K::None},
    {"SG556", C::Assault, M::SG556, K::None},
    {"Magnum", C::Snipers, M::Magnum, K::None},
    {"Scout", C::Snipers, M::Scout, K::None},
    {"CT Hands", C::Equipment, M::CT_Hands, K::None},
    {"T Hands", C::Equipment, M::T_Hands, K::None},
}};

WeaponFilter modelFilter(const ModelFilter& filter) {
    WeaponFilter result{{filter.category}, std::vector{filter.model}, std::nullopt};
    // For None the sub-model list stays unset and passesFilter does not test it; a list holding
    // None would demand exactly that value.
    if (filter.subModel != K::None) result.subModels = std::vector{filter.subModel};
    return result;
}

int categoryTabOf(WeaponCategory category) {
    // Starts at 1, because tab 0 lists all categories with Melee first and would be returned for
    // every knife.
    for (int tab = 1; tab < kCategoryTabCount; ++tab)
        if (categoryTabFilter(tab).categories.front() == category) return tab;
    return 0;
}

// Also guards the indexing in stickerBonusPercent: false without a catalogue, for negative numbers
// and for numbers past its end.
bool isCataloguedSticker(int stickerNumber) {
    const auto* catalogue = weapons::AllWeaponsVisualData::Instance();
    return catalogue && stickerNumber >= 0 &&
           stickerNumber < static_cast<int>(catalogue->allWeaponStickersDataList.size());
}

float stickerBonusPercent(int stickerNumber) {
    if (!isCataloguedSticker(stickerNumber)) return 0;
    return weapons::AllWeaponsVisualData::Instance()
        ->allWeaponStickersDataList[static_cast<std::size_t>(stickerNumber)]
        .bpBonusPercent;
}

// Grows with the square of the level at which the weapon was won. With level 10, multiplier 0.5,
// factor 0.01 and base 1000 it gives 50 * 10 + 1000 = 1500. Sticker percentages are summed and
// applied once: 5 and 3 percent make 8, so 1620, not compounded. Uncatalogued stickers add 0.
float battlePointsFor(const WeaponGenerated& weapon, float base) {
    const int levelSquared = weapon.playerLvlWhenWeaponWon * weapon.playerLvlWhenWeaponWon;
    float points = (weapon.addBP_Multiplier * static_cast<float>(levelSquared)) * (GlobalVars.BP_FACTOR * base) + base;
    float percent = 0;
    for (const core::Vec2& sticker : weapon.stickersOnWeapon)
        percent += stickerBonusPercent(static_cast<int>(sticker.y));
    points = points + percent * points / 100;
    return points;
}

float practiceBattlePoints(const WeaponGenerated& weapon) {
    return battlePointsFor(weapon, GlobalVars.BP_BASE_SP_HARD);
}

float multiplayerBattlePoints(const WeaponGenerated& weapon) { return battlePointsFor(weapon, GlobalVars.BP_BASE_MP); }

bool earnsNoBattlePoints(WeaponModel model) { return model == M::CT_Hands || model == M::T_Hands; }

std::string battlePointsText(float points) { return fmt::format("{:.2f}", points); }

// If several stickers name the same place, the last one counts: (0, 2) followed by (0, 5) gives 5.
// A sticker outside the catalogue is passed over, so its place reads as empty.
std::optional<int> stickerOnPlace(const WeaponGenerated& weapon, int place) {
    std::optional<int> found;
    for (const core::Vec2& sticker : weapon.stickersOnWeapon)
        if (static_cast<int>(sticker.x) == place && isCataloguedSticker(static_cast<int>(sticker.y)))
            found = static_cast<int>(sticker.y);
    return found;
}

// Searches only the list of the weapon's own tier, by unique name; null when the name is not
// there, so callers must test the result.
const weapons::WeaponVisualData* catalogueEntryOf(const WeaponGenerated& weapon) {
    for (const weapons::WeaponVisualData* entry : weapons::AllWeaponsVisualData::generatedList(weapon.tierOfWeapon))
        if (entry->uniqueName == weapon.uniqueName) return entry;
    return nullptr;
}

// 0 for a Base weapon or an unknown name. Should a name occur twice in the tier's list, the last
// entry decides.
int stickerPlacesOf(const WeaponGenerated& weapon) {
    if (weapon.tierOfWeapon == WeaponTier::Base) return 0;
    int places = 0;
    for (const weapons::WeaponVisualData* entry : weapons::AllWeaponsVisualData::generatedList(weapon.tierOfWeapon))
        if (entry->uniqueName == weapon.uniqueName) places = static_cast<int>(entry->weaponStickersData.size());
    return places;
}

std::string weaponTitle(const weapons::WeaponVisualData& entry) {
    // The sub-model is the more exact name, so a knife is titled by its kind and not as plain
    // Melee.
    const std::string_view kind = entry.subModelOfTheWeapon != K::None ? core::nameOf(entry.subModelOfTheWeapon)
                                                                       : core::nameOf(entry.modelOfTheWeapon);
    return fmt::format("{} {}", kind, entry.displayName);
}

bool chooseOwnedWeapon(int index) {
    auto* owned = weapons::WeaponsOwnedData::Instance();
    if (!owned || index < 0 || index >= static_cast<int>(owned->weaponsOwnedList.size())) return false;
    WeaponGenerated& chosen = owned->weaponsOwnedList[static_cast<std::size_t>(index)];
    WeaponGenerated& rented = owned->weaponRented;
    // A rented weapon of the same model gives up its choice first, and its stored record is
    // rewritten without the mark. One of another model keeps its choice.
    if (rented.isRentedCreated && rented.modelOfWeapon == chosen.modelOfWeapon) {
        GlobalVars.rentedWeaponSelected = M::None;
        removeSelectedMarks(rented);
        GlobalVars.WeaponRentedURL = rented.weaponURL;
    }
    // Only one owned weapon per model may be marked, so the mark is taken from all of that model,
    // the chosen one included, and then given back to it.
    for (WeaponGenerated& weapon : owned->weaponsOwnedList)
        if (weapon.modelOfWeapon == chosen.modelOfWeapon) removeSelectedMarks(weapon);
    markSelected(chosen);
    // Records the index in weaponsOwnedList, or -1 for a Base weapon, which has no stored record.
    GlobalVars.weaponsChoosedToPlayWith[chosen.modelOfWeapon] = chosen.tierOfWeapon != WeaponTier::Base ? index : -1;
    commitChoice(*owned);
    return true;
}

// The counterpart for the rented weapon: owned weapons of its model lose their marks and the
// model's owned index becomes -1, so that the two choices do not stand side by side.
bool chooseRentedWeapon() {
    auto* owned = weapons::WeaponsOwnedData::Instance();
    if (!owned || GlobalVars.WeaponRentedURL.empty()) return false;
    WeaponGenerated& rented = owned->weaponRented;
    for (WeaponGenerated& weapon : owned->weaponsOwnedList)
        if (weapon.modelOfWeapon == rented.modelOfWeapon) removeSelectedMarks(weapon);
    rented.selected = true;
    if (rented.weaponURL.find(kSelectedMark) == std::string::npos) {
        rented.weaponURL += kSelectedMark;
        GlobalVars.WeaponRentedURL = rented.weaponURL;
    }
    GlobalVars.weaponsChoosedToPlayWith[rented.modelOfWeapon] = -1;
    if (rented.tierOfWeapon != WeaponTier::Base) GlobalVars.rentedWeaponSelected = rented.modelOfWeapon;
    commitChoice(*owned);
    return true;
}

// Regenerates the record before the list is stored, as storeOwnedRecords copies the strings. The
// argument must be the element of weaponsOwnedList itself; a changed copy would not reach the
// stored list.
void saveRewrittenWeapon(WeaponGenerated& weapon) {
    weapon.weaponURL = weapons::ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(weapon);
    if (auto* owned = weapons::WeaponsOwnedData::Instance()) storeOwnedRecords(*owned);
    GlobalVars.SaveGameData();
}

} // namespace inventory
