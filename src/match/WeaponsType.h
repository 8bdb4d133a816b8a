#pragma once

// The four slots a player carries in a match, one weapon each.
namespace match {

enum class WeaponsType { Knife = 0, Pistol = 1, Heavy = 2, Grenade = 3 };

// The in-match weapon numbers: 1 knife, 2 to 6 pistols, 7 to 22 heavy weapons (9, 10 and 22 name none), 23 grenade.
constexpr bool isPistolNumber(int n) { return n >= 2 && n <= 6; }
constexpr bool isHeavyNumber(int n) { return n >= 7 && n <= 22; }
constexpr int kKnifeNumber = 1;
constexpr int kGrenadeNumber = 23;

} // namespace match
