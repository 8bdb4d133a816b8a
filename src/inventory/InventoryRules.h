#pragma once

#include "weapons/WeaponData.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The rules of the inventory page as plain functions over the weapon records and `GlobalVars`: which weapons a
// filter lets through, the battle points that a weapon earns per kill, and the choice of the weapon that is taken
// into matches. The page's behaviours call them; tests call them directly.
namespace inventory {

using weapons::SubWeaponModel;
using weapons::WeaponCategory;
using weapons::WeaponGenerated;
using weapons::WeaponModel;

// Categories, and optionally the models and knife kinds within them. No models means every model of the categories.
struct WeaponFilter {
    std::vector<WeaponCategory> categories;
    std::optional<std::vector<WeaponModel>> models;
    std::optional<std::vector<SubWeaponModel>> subModels;
};

bool passesFilter(const WeaponGenerated& weapon, const WeaponFilter& filter);

// The eight category tabs in their numbers: all weapons (grenades are not shown), then one category each.
inline constexpr int kCategoryTabCount = 8;
WeaponFilter categoryTabFilter(int tab);
std::string_view categoryTabTitle(int tab); // A key of the localization table.

// The 25 model filters: five knife kinds, then the guns and hands by category.
struct ModelFilter {
    std::string_view title; // The model's or kind's own name, shown as it stands.
    WeaponCategory category;
    WeaponModel model;
    SubWeaponModel subModel; // None for every model but the knives.
};
extern const std::array<ModelFilter, 25> kModelFilters;
WeaponFilter modelFilter(const ModelFilter& filter);

// The category tab that a model filter belongs to.
int categoryTabOf(WeaponCategory category);

// Battle points of one kill, for a base of points: multiplier x level squared x factor x base + base, then raised by
// the percentages of the weapon's stickers. A sticker number that the catalogue does not know adds nothing.
float battlePointsFor(const WeaponGenerated& weapon, float base);
float practiceBattlePoints(const WeaponGenerated& weapon);    // hard single player, whatever was chosen
float multiplayerBattlePoints(const WeaponGenerated& weapon); // online
bool earnsNoBattlePoints(WeaponModel model);                  // hands
std::string battlePointsText(float points);                   // two decimals

// The bonus in percent of a sticker number, 0 outside the catalogue.
float stickerBonusPercent(int stickerNumber);
bool isCataloguedSticker(int stickerNumber);

// The sticker on a place: the last entry for it that the catalogue knows, or none.
std::optional<int> stickerOnPlace(const WeaponGenerated& weapon, int place);

// The places that the weapon's skin has for stickers: those of the last catalogue entry of its name in its tier.
// Base weapons are never stored, so a sticker would not last on them: they have none.
int stickerPlacesOf(const WeaponGenerated& weapon);

// The catalogue entry of the weapon's name in its tier's list: the first one, or null.
const weapons::WeaponVisualData* catalogueEntryOf(const WeaponGenerated& weapon);

// The name line of an entry: the knife kind or the model as the enumerations spell them, a blank, the skin's name.
std::string weaponTitle(const weapons::WeaponVisualData& entry);

// Makes owned weapon `index` the one taken into matches for its model, saves and returns true; false for an index
// outside the list.
bool chooseOwnedWeapon(int index);

// The same for the rented weapon; false without one.
bool chooseRentedWeapon();

// Writes the weapon's record again from its fields, then stores the non-base records in list order and saves.
void saveRewrittenWeapon(WeaponGenerated& weapon);

} // namespace inventory
