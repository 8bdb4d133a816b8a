/*
 * Holds the fixed list that ties the weapon names of the skin tables to models, and looks names up
 * in it. A full skin name goes through tableOfSkinName first, and the head it gives is what
 * skinTableModel expects.
 */
#include "weapons/SkinTableModel.h"

#include <algorithm>
#include <array>

namespace weapons {
namespace {

// The size must equal the number of rows: a larger one would add blank rows that an empty name
// matches. Two names differ from their model's, "Grenade" for FragGrenade and "Hand" for CT_Hands.
constexpr std::array<SkinTableModel, 19> kModels{{{"Bajonett", WeaponModel::Melee, SubWeaponModel::Bajonett},
                                                  {"Glock", WeaponModel::Glock, SubWeaponModel::None},
                                                  {"USP", WeaponModel::USP, SubWeaponModel::None},
                                                  {"Deagle", WeaponModel::Deagle, SubWeaponModel::None},
                                                  {"Fiveseven", WeaponModel::Fiveseven, SubWeaponModel::None},
                                                  {"Tec9", WeaponModel::Tec9, SubWeaponModel::None},
                                                  {"M3Super90", WeaponModel::M3Super90, SubWeaponModel::None},
                                                  {"BM4", WeaponModel::BM4, SubWeaponModel::None},
                                                  {"Mac10", WeaponModel::Mac10, SubWeaponModel::None},
                                                  {"P90", WeaponModel::P90, SubWeaponModel::None},
                                                  {"UMP45", WeaponModel::UMP45, SubWeaponModel::None},
                                                  {"AUG", WeaponModel::AUG, SubWeaponModel::None},
                                                  {"FrenchAssault", WeaponModel::FrenchAssault, SubWeaponModel::None},
                                                  {"AK47", WeaponModel::AK47, SubWeaponModel::None},
                                                  {"M4A1", WeaponModel::M4A1, SubWeaponModel::None},
                                                  {"Magnum", WeaponModel::Magnum, SubWeaponModel::None},
                                                  {"Scout", WeaponModel::Scout, SubWeaponModel::None},
                                                  {"Grenade", WeaponModel::FragGrenade, SubWeaponModel::None},
                                                  {"Hand", WeaponModel::CT_Hands, SubWeaponModel::None}}};

} // namespace

// The match is exact, case included, and the first row wins. The result is a copy whose name still
// points at the literal in the list, so it can be kept.
std::optional<SkinTableModel> skinTableModel(std::string_view table) {
    const auto found = std::ranges::find(kModels, table, &SkinTableModel::table);
    if (found == kModels.end()) return std::nullopt;
    return *found;
}

// With no underscore, find gives npos and the whole name comes back: "AK47_Common_2" gives "AK47",
// and "Hand" stays "Hand". The view borrows the caller's characters and must not outlive them.
std::string_view tableOfSkinName(std::string_view skinName) { return skinName.substr(0, skinName.find('_')); }

} // namespace weapons
