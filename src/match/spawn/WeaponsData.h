#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

// The bots' weapon table of the difficulty: twelve guns in rising price, each with its fire values. A bot buys the
// dearest row it can afford when it spawns. Damage is in the scale of the player's health (1 is full).
namespace match {

struct WeaponInfoClass {
    int priceOfTheWeapon = 0;
    int weaponType = 0; // 0 ranged, 1 melee.
    int maxDistToShoot = 0;
    int ammoInMag = 0;
    int ammoPerMag = 0;
    int ammountOfMag = 0;
    float timeBetweenShots = 0;
    float damage = 0;
    core::Vec3 recoilVector{};
    float recoilAmmount = 0;
    float reloadTime = 0;
    int ikType = 3; // Both hands.
    int weaponNum = 0;
    std::string weaponName;
    int modelOfWeapon = 0; // A `WeaponModel`.
};

struct WeaponsData {
    static inline std::vector<WeaponInfoClass> weaponsArr;

    // Each builds a fresh table, so tables are never mixed.
    static void populateWeaponsArr_easy();
    static void populateWeaponsArr_medium();
    static void populateWeaponsArr_hard();

    // Fills the table of a difficulty 1..3; any other leaves it empty.
    static void populateFor(int difficulty);

    // The row a bot with this money buys: the dearest it can afford, and row 0 when it cannot afford even that.
    static const WeaponInfoClass* rowFor(int money);
};

} // namespace match
