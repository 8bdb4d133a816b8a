/*
 * Gives each physics layer a number and a name, and groups the layers into the masks that casts
 * test against. A layer's number serves both as its index in the names table and as its argument
 * to scene::layerMask. The two bullet masks list what bullets pass through and invert the list, so
 * a layer missing from the list stops bullets. ExternalBlockers lists the blockers themselves, so
 * a layer missing from it blocks nothing there. CollisionLayers::named goes back from a name to a
 * number, and its -1 must be caught before the result is used as an index or put in a mask.
 */
#pragma once

#include "platform/scene/Object.h"

#include <array>
#include <string_view>

// The 32 physics layers of the game, by number, and the masks that shots, explosions and aim assist test against. A
// scene puts every object on one of these; the numbers are fixed because masks are built from them.
namespace first_person {

using scene::LayerMask;

// The constants and the names table must stay in the same order: if two numbers are swapped but
// their names are not, named returns the wrong layer for both. The masks use the constants, so
// they follow a renumbering by themselves.
struct CollisionLayers {
    // In all three masks, so an object on this layer stops bullets and blasts alike.
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    // In none of the three masks, so casts that use them go straight through.
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Props = 3;
    // In none of the masks either: a shot goes on through water and can hit what lies beyond.
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Glass = 6;
    static constexpr int Foliage = 7;
    static constexpr int Vehicle = 8;
    static constexpr int BlockAutoAimLayer = 9;
    static constexpr int MapMeshLayer = 10;
    static constexpr int Stairs = 11;
    static constexpr int BombPlantedDefuseZoneLayer = 12;
    static constexpr int BombZoneLayer = 13;
    static constexpr int SpectatorPlayer = 14;
    // Of the three masks only IgnoreWalkThru_mod contains this layer, so the local player's own
    // bullets pass through it.
    static constexpr int HealthZoneLocal = 15;
    // Stops bullets under both bullet masks but is absent from ExternalBlockers, so it does not
    // shield anything from a blast.
    static constexpr int HealthZone = 16;
    // Unlike HealthZone, this one is in ExternalBlockers as well as in both bullet masks.
    static constexpr int HitZone = 17;
    static constexpr int Door = 18;
    static constexpr int Breakable = 19;
    // Absent from BulletBlockers_mod but present in IgnoreWalkThru_mod, as HealthZoneLocal is.
    static constexpr int ThrowableWeapon = 20;
    static constexpr int MovableObject = 21;
    static constexpr int Ragdoll = 22;
    static constexpr int RemotePlayer = 23;
    // The reverse of HealthZone: both bullet masks let it through, while ExternalBlockers contains
    // it.
    static constexpr int IgnoreBullets = 24;
    // Autopilot searches this layer for targets by default. It is in both bullet masks but not in
    // ExternalBlockers, so Autopilot's wall check does not turn away from a collider on it.
    static constexpr int Enemy = 25;
    static constexpr int Pickup = 26;
    static constexpr int Trigger = 27;
    static constexpr int MovingPlatform = 28;
    static constexpr int Debris = 29;
    // In none of the masks, so a cast that starts at the player's eye or chest does not stop on
    // the player's own colliders here.
    static constexpr int LocalPlayer = 30;
    static constexpr int Weapon = 31; // The weapon in hand, which only the view-model camera draws.

    // The name of each layer, by number.
    static constexpr std::array<std::string_view, scene::kLayerCount> names{"Default",
                                                                            "TransparentFX",
                                                                            "IgnoreRaycast",
                                                                            "Props",
                                                                            "Water",
                                                                            "UI",
                                                                            "Glass",
                                                                            "Foliage",
                                                                            "Vehicle",
                                                                            "BlockAutoAimLayer",
                                                                            "MapMeshLayer",
                                                                            "Stairs",
                                                                            "BombPlantedDefuseZoneLayer",
                                                                            "BombZoneLayer",
                                                                            "SpectatorPlayer",
                                                                            "HealthZoneLocal",
                                                                            "HealthZone",
                                                                            "HitZone",
                                                                            "Door",
                                                                            "Breakable",
                                                                            "ThrowableWeapon",
                                                                            "MovableObject",
                                                                            "Ragdoll",
                                                                            "RemotePlayer",
                                                                            "IgnoreBullets",
                                                                            "Enemy",
                                                                            "Pickup",
                                                                            "Trigger",
                                                                            "MovingPlatform",
                                                                            "Debris",
                                                                            "LocalPlayer",
                                                                            "Weapon"};

    // -1 for a name that is not one of them.
    static int named(std::string_view name);

    // What the local player's bullets hit.
    static constexpr LayerMask BulletBlockers_mod = ~scene::layerMask(
        IgnoreRaycast, Water, BlockAutoAimLayer, BombPlantedDefuseZoneLayer, BombZoneLayer, SpectatorPlayer,
        HealthZoneLocal, ThrowableWeapon, Ragdoll, RemotePlayer, IgnoreBullets, Pickup, Trigger, Debris, LocalPlayer);

    // What everyone else's bullets hit: the same, and the local player's health zone too.
    static constexpr LayerMask IgnoreWalkThru_mod =
        ~scene::layerMask(IgnoreRaycast, Water, BlockAutoAimLayer, BombPlantedDefuseZoneLayer, BombZoneLayer,
                          SpectatorPlayer, Ragdoll, RemotePlayer, IgnoreBullets, Pickup, Trigger, Debris, LocalPlayer);

    // What pulls the bullets' start back out of walls, and what an explosion's blast cannot pass.
    static constexpr LayerMask ExternalBlockers =
        scene::layerMask(Default, TransparentFX, Props, UI, Glass, Foliage, Vehicle, MapMeshLayer, Stairs, HitZone,
                         Door, Breakable, MovableObject, IgnoreBullets, MovingPlatform, Weapon);
};

} // namespace first_person
