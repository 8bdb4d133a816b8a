#pragma once

#include "weapons/WeaponData.h"

#include <array>

namespace weapons {

// What assets/catalogue holds: the sticker catalogue (its order is stored, so it only grows at the end), the
// attachment combinations, one file a model (or knife kind) with its skins in every tier, and the silhouettes.
//
// Each file is checked on its own and against the others: names unique over the whole catalogue and carrying the
// marker of their tier, a Base entry for every model a player chooses, a Common one for every gun a bot carries,
// combinations of known models with names unique over all models. A fault is reported with the file and field, and
// the rest loads.
// The path of the silhouette that stands for no weapon in particular: the first of the list.
inline constexpr std::string_view kNeutralSilhouette = "silhouettes/Neutral.png";

struct CatalogueContent {
    std::vector<StickerData> stickers;
    std::vector<WeaponAttachablesForModel> attachables;
    std::array<AllWeaponsFromAllTiers, 5> tiers; // by WeaponTier
    std::vector<WeaponModelAndSiluetteSprite> silhouettes;
    bool isSound = true;

    static CatalogueContent load(std::string_view folder = "catalogue");
};

// The list of one category of a tier, in the fixed order of categories.
std::vector<WeaponCategoryList>& categoryLists(AllWeaponsFromAllTiers& tier, WeaponCategory category);
std::array<const std::vector<WeaponCategoryList>*, 7> categoriesInOrder(const AllWeaponsFromAllTiers& tier);

} // namespace weapons
