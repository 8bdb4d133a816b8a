#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// How one gun of the match handles, as data (assets/weapons/tuning/NAME.json): its in-match number and model, damage
// per bullet (1.0 is full health), pellets, pace, magazine, reload, spread terms, recoil pattern, scope and price.
// Eighteen guns are eighteen files and one code path; a faulty file is reported with its name and field, and the gun
// is then left out of the match.
//
// Seconds, metres, degrees; money is in-match dollars.
namespace combat {

struct WeaponTuning {
    std::string name;             // The name of the number: "AK47", "Knife", "Grenade".
    int number = 0;               // In-match weapon number, 1..23.
    std::string model;            // The model file's name, "" for none.
    std::string kind = "Assault"; // Knife, Pistol, Shotgun, SMG, Assault, Sniper, Grenade.
    int price = 0;

    float damage = 0.2f;
    int pellets = 1;
    float range = 100;
    float secondsPerShot = 0.1f;     // `ProjectileFiringRate`.
    float secondsBetweenTaps = 0.1f; // `ProjectileTapFiringRate`.
    bool automatic = true;
    int magazine = 30;
    int spare = 90;
    float reloadSeconds = 2;
    std::string reloader = "rifle"; // rifle, shotgun, pistol, melee, none.
    std::string sound = "shots/rifle";
    float sphereRadius = 0;    // A knife's stroke is a sphere cast.
    bool sphereSpread = false; // Pellets spread about the barrel's axis.

    struct Spread {
        float resting = 0.5f, restingZoomed = 0, walking = 2, jumping = 4, firing = 1.5f, firingZoomed = 0.5f;
        float walkingSpeed = 0.18f; // The motor's acceleration with it in hand.
    } spread;

    struct Recoil {
        std::vector<float> x, y;         // Degrees of kick of the n-th shot of a burst; entry 0 unused.
        std::vector<core::Vec3> pattern; // Spread range (low, high) and roll of the n-th shot.
        float strengthX = 1, strengthY = 1;
        int smoothness = 3;
    } recoil;

    struct Scope {
        bool has = false;
        float fieldOfView = 30, fieldOfView2 = 15;
        bool twoLevels = false, boltAction = false, showBaseCrosshair = false;
    } scope;

    static std::optional<WeaponTuning> read(std::string_view path);

    // Every gun of assets/weapons/tuning, by number; the faulty ones are left out, logged.
    static const std::vector<WeaponTuning>& all();
    static const WeaponTuning* ofNumber(int number);
};

} // namespace combat
