#pragma once

#include "weapons/WeaponData.h"

#include <optional>
#include <string_view>

// The model that wears the skins of each weapon name of the name-based skin tables ("Glock", "Bajonett", "Hand"),
// with the knife kind for a knife.
namespace weapons {

struct SkinTableModel {
    std::string_view table;
    WeaponModel model = WeaponModel::None;
    SubWeaponModel kind = SubWeaponModel::None;
};

// None for a name that no model wears.
std::optional<SkinTableModel> skinTableModel(std::string_view table);

// The table's weapon name at the head of a skin name: "Glock" of "Glock_Rare_4".
std::string_view tableOfSkinName(std::string_view skinName);

} // namespace weapons
