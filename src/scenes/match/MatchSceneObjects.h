#pragma once

#include "platform/first_person/CollisionLayers.h"

#include <array>
#include <optional>
#include <string_view>

// The names and tags that a match scene provides and the match code looks up. The map scenes make the ones that
// belong to the map (the spawn places, the dropped-weapons holder, the decoration tags); the match's own objects
// ("SpawnManager", "LevelData", "RootUI", "LoadingObject") are added by the match's scene code under these names.
namespace scenes::match {

inline constexpr std::string_view kSpawnManager = "SpawnManager";
inline constexpr std::string_view kLevelData = "LevelData";
inline constexpr std::string_view kRootUI = "RootUI";
inline constexpr std::string_view kLoadingObject = "LoadingObject";
inline constexpr std::string_view kDroppedWeaponsHolder = "DroppedWeaponsHolder";
// The player's own object, which the map's doorways and the match code know by name.
inline constexpr std::string_view kPlayerObject = "AdvancedPlayerMobile";

// Holders whose direct children are the bots' spawn positions, one holder for each side.
inline constexpr std::string_view kTeam1SpawnPositions = "Team_1_SpawnPositions";
inline constexpr std::string_view kTeam2SpawnPositions = "Team_2_SpawnPositions";

// The player's spawn markers, one object for each place; the second pair in the bomb mode.
inline constexpr std::string_view kTeam1SpawnPoints = "CounterTerrorist_SpawnPoints";
inline constexpr std::string_view kTeam2SpawnPoints = "Terrorist_SpawnPoints";
inline constexpr std::string_view kTeam1DefuseSpawnPoints = "CounterTerrorist_Defuse_SpawnPoints";
inline constexpr std::string_view kTeam2DefuseSpawnPoints = "Terrorist_Defuse_SpawnPoints";

inline constexpr std::string_view kTeam1 = "Team1";
inline constexpr std::string_view kTeam2 = "Team2";
// The tag of a bullet in flight.
inline constexpr std::string_view kBulletTag = "Bullet";

// A bot's children that the match code finds by name.
inline constexpr std::string_view kHealthManager = "HealthManager";
inline constexpr std::string_view kMainWeapon = "MainWeapon(Clone)";

// Decoration that the graphics settings switch off.
inline constexpr std::string_view kInGameEffects = "InGameEffects";
inline constexpr std::string_view kInGameDecals = "InGameDecals";

// The bomb mode's buy zones share layers with the shots' road: the counter-terrorists' zone lies on the layer that
// bullets pass, the terrorists' on the enemies' layer.
inline constexpr int CT_Defuse_BuyZone = first_person::CollisionLayers::IgnoreBullets;
inline constexpr int T_Defuse_BuyZone = first_person::CollisionLayers::Enemy;

// The physics layers by name. The map stands on "Default"; railings and fences on "IgnoreCasts", so that sight and
// shots pass them; "Enemy" is given to the hit zones of the player's enemies.
struct NamedLayer {
    std::string_view name;
    int layer;
};
inline constexpr std::array<NamedLayer, 4> kLayers{
    {{"Default", 0}, {"TransparentFX", 1}, {"IgnoreCasts", 2}, {"Enemy", 9}}};

constexpr std::optional<int> layerNamed(std::string_view name) {
    for (const NamedLayer& named : kLayers) {
        if (named.name == name) return named.layer;
    }
    return std::nullopt;
}

} // namespace scenes::match
