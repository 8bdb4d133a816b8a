#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A blueprint stands for one thing the player unlocks (a weapon skin, hand skin, map or a few other kinds) and is
// complete once enough copies of it are collected. Its tier is the tier of the catalogue list that holds it.
namespace blueprints {

enum class Blueprint_Class { Basic, Rare, Epic, Unique, Bonus };
constexpr auto enumNames(Blueprint_Class) {
    return std::to_array<std::string_view>({"Basic", "Rare", "Epic", "Unique", "Bonus"});
}

enum class Blueprint_Type { WeaponSkin, Map, HandSkin, MoneyCard, DiamondCard, BonusCard };
constexpr auto enumNames(Blueprint_Type) {
    return std::to_array<std::string_view>({"WeaponSkin", "Map", "HandSkin", "MoneyCard", "DiamondCard", "BonusCard"});
}

// The four tiers that hold collectable blueprints, in the catalogue's order.
inline constexpr std::array kTiers{Blueprint_Class::Basic, Blueprint_Class::Rare, Blueprint_Class::Epic,
                                   Blueprint_Class::Unique};

std::string_view tierWord(Blueprint_Class tier);
// The tier of an exact tier word.
std::optional<Blueprint_Class> parseTier(std::string_view word);
// The tier of a skin's unique name, by the first of "Basic", "Rare", "Epic", "Unique" that it contains.
std::optional<Blueprint_Class> tierOfName(std::string_view skinUniqueName);

struct Blueprint {
    std::string UniqueNameOfTheBlueprint;
    Blueprint_Type TypeOfTheBlueprint = Blueprint_Type::WeaponSkin;
    Blueprint_Class ClassOfTheBlueprint = Blueprint_Class::Basic;
    std::string NameOfTheObject;
    std::string SubNameOfBlueprint;   // The skin group, by which themed packages are formed.
    int numOfBlueprintsToCollect = 0; // For a money card, the gold it pays.
    int blueprintsCollected = 0;
    bool isBlueprintCollected = false;

    int remaining() const { return numOfBlueprintsToCollect - blueprintsCollected; }
    bool isComplete() const { return remaining() < 1; }
    // Collected over needed, for a bar: 0 when nothing is needed, never above 1.
    float share() const;
    // The object as players read it everywhere else, in the chosen language: "Glock 18" for the catalogue's "Glock".
    std::string shownObjectName() const;
    // Map blueprints go to the new-map list when completed, all others to the new-skin list.
    void listAsNewlyUnlocked() const;
};

} // namespace blueprints
