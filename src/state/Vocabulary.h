#pragma once

#include "platform/core/EnumNames.h"

#include <array>
#include <string_view>

// The kinds that the player's state, the weapon catalogue and the cases share. Stored data names them by these
// value names, so the names and their order are a stored format.
namespace state {

enum class WeaponModel {
    Melee,
    Glock,
    USP,
    Fiveseven,
    Tec9,
    Deagle,
    M3Super90,
    BM4,
    Mac10,
    UMP45,
    P90,
    AUG,
    FrenchAssault,
    AK47,
    M4A1,
    Scout,
    Magnum,
    FragGrenade,
    SmokeGrenade,
    FlashGrenade,
    MolotovGrenade,
    CT_Hands,
    T_Hands,
    C4_Bomb,
    None,
    Suicide,
    MP5S,
    SG556
};
constexpr auto enumNames(WeaponModel) {
    return std::to_array<std::string_view>(
        {"Melee",    "Glock",   "USP",     "Fiveseven",   "Tec9",         "Deagle",        "M3Super90",
         "BM4",      "Mac10",   "UMP45",   "P90",         "AUG",          "FrenchAssault", "AK47",
         "M4A1",     "Scout",   "Magnum",  "FragGrenade", "SmokeGrenade", "FlashGrenade",  "MolotovGrenade",
         "CT_Hands", "T_Hands", "C4_Bomb", "None",        "Suicide",      "MP5S",          "SG556"});
}

// The knife kind of the Melee model.
enum class SubWeaponModel { None, Bajonett, Karambit, PushKnives, Huntsman, Butterfly };
constexpr auto enumNames(SubWeaponModel) {
    return std::to_array<std::string_view>({"None", "Bajonett", "Karambit", "PushKnives", "Huntsman", "Butterfly"});
}

// Rarity. Every catalogue name of the last four tiers carries its marker, "_C_", "_R_", "_E_" or "_S_".
enum class WeaponTier { Base, Common, Rare, Epic, Special };
constexpr auto enumNames(WeaponTier) {
    return std::to_array<std::string_view>({"Base", "Common", "Rare", "Epic", "Special"});
}

enum class WeaponCategory { Melee, Pistol, Heavy, SMG, Assault, Snipers, Grenade, Equipment };
constexpr auto enumNames(WeaponCategory) {
    return std::to_array<std::string_view>(
        {"Melee", "Pistol", "Heavy", "SMG", "Assault", "Snipers", "Grenade", "Equipment"});
}

enum class WeaponAttachableType { Silencer, KillsTracker };
constexpr auto enumNames(WeaponAttachableType) { return std::to_array<std::string_view>({"Silencer", "KillsTracker"}); }

// The tier of a case, and of the keys that open it. Rented is the showcase of rentable weapons only.
enum class CaseTier { Common, Rare, Epic, Special, Rented };
constexpr auto enumNames(CaseTier) {
    return std::to_array<std::string_view>({"Common", "Rare", "Epic", "Special", "Rented"});
}

// The four tiers that the player owns cases, keys and counted weapons of, in their stored order.
inline constexpr int kOwnedTierCount = 4;

enum class LanguagesAvailable {
    English,
    Russian,
    Brasil,
    Portugal,
    Turkish,
    Polish,
    Bulgarian,
    German,
    France,
    Italian,
    Spanish,
    Romanian,
    Chinese,
    Japan,
    Korean,
    Indian,
    Thailand
};
constexpr auto enumNames(LanguagesAvailable) {
    return std::to_array<std::string_view>({"English", "Russian", "Brasil", "Portugal", "Turkish", "Polish",
                                            "Bulgarian", "German", "France", "Italian", "Spanish", "Romanian",
                                            "Chinese", "Japan", "Korean", "Indian", "Thailand"});
}

enum class QualitySettingsModes { Low, Medium, High, Ultra };
constexpr auto enumNames(QualitySettingsModes) {
    return std::to_array<std::string_view>({"Low", "Medium", "High", "Ultra"});
}

enum class AntialiasingSettingsModes { Off, X2, X4, X8 };
constexpr auto enumNames(AntialiasingSettingsModes) {
    return std::to_array<std::string_view>({"Off", "X2", "X4", "X8"});
}

enum class specialOfferPurchasesType { None, SpecialCaseWithKeyFromURL };
constexpr auto enumNames(specialOfferPurchasesType) {
    return std::to_array<std::string_view>({"None", "SpecialCaseWithKeyFromURL"});
}

// The tier whose marker the catalogue name carries, tested in the order Common, Rare, Epic, Special; Base for none.
WeaponTier tierOfName(std::string_view uniqueName);

// Adds without passing the ends of an int.
int saturatingAdd(int count, long long change);

// A count that the player holds (gold, diamonds, spins, keys, cases) after a change: from 0 to the largest int.
int changedCount(int count, long long change);

} // namespace state
