/*
 * Translates weapon numbers, counted from 1, into names by their place in a fixed table.
 */
#include "combat/weapons/InMatchWeaponIndex.h"

#include <array>

namespace combat {

std::string_view weaponNameOfNumber(int number) {
    static constexpr std::array<std::string_view, 23> kNames{
        "Knife",  "Glock",  "Fiveseven", "USP",    "Deagle", "Tec9",   "M3Super90", "BM4",
        "NoName", "NoName", "Mac10",     "P90",    "MP5S",   "UMP45",  "AUG",       "FrenchAssault",
        "AK47",   "M4A1",   "SG556",     "Magnum", "Scout",  "NoName", "Grenade"};
    // Number 1 reads entry 0, "Knife"; 9, 10 and 22 give "NoName", which is not empty.
    return number >= 1 && number <= 23 ? kNames[static_cast<std::size_t>(number - 1)] : std::string_view{};
}

} // namespace combat
