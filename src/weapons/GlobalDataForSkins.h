#pragma once

#include "platform/core/Strings.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace weapons {

// The name-based skin tables: for each weapon name and tier word ("Basic", "Rare", "Epic", "Unique") the ordered
// texture paths of its skins, skin n at element n-1. They are made on first use from the skin recipe files under
// assets/skins/ (one file a weapon name, its group, folder and stem at the top, its recipes by tier), so that every
// path listed has a recipe behind it, and they do not change after that.
class GlobalDataForSkins {
public:
    using Table = core::StringMap<std::vector<std::string>>;

    static const Table& BasicSkinsPathDictionary() { return tables()[0]; }
    static const Table& RareSkinsPathDictionary() { return tables()[1]; }
    static const Table& EpicSkinsPathDictionary() { return tables()[2]; }
    static const Table& UniqueSkinsPathDictionary() { return tables()[3]; }

    // The table of a tier word; null for any other word.
    static const Table* tableFor(std::string_view tierWord);

    // The path of a skin name ("Glock_Rare_4") on a weapon: piece 1 names the tier, piece 2 the number; a tier word
    // that is none of the four gives the weapon's first Basic skin. Empty when the name has fewer than three pieces,
    // the number is not a whole number within the weapon's list, or the weapon has no table.
    static std::string pathOfSkinName(std::string_view weaponName, std::string_view skinName);

    // The position in a tier's list that a skin name stands for, by the same rules, or -1; `tierWord` receives the
    // tier word used.
    static int indexOfSkinName(std::string_view skinName, std::string& tierWord);

private:
    static const std::array<Table, 4>& tables();
};

} // namespace weapons
