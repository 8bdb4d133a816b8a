#pragma once

#include "match/MatchObjectNames.h"
#include "platform/first_person/CollisionLayers.h"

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
// The player's own object, and a bot's children that the match code finds by name.
using ::match::kHealthManager;
using ::match::kMainWeapon;
using ::match::kPlayerObject;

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

// Decoration that the graphics settings switch off.
inline constexpr std::string_view kInGameEffects = "InGameEffects";
inline constexpr std::string_view kInGameDecals = "InGameDecals";

// The bomb mode's buy zones share layers with the shots' road: the counter-terrorists' zone lies on the layer that
// bullets pass, the terrorists' on the enemies' layer.
inline constexpr int CT_Defuse_BuyZone = first_person::CollisionLayers::IgnoreBullets;
inline constexpr int T_Defuse_BuyZone = first_person::CollisionLayers::Enemy;

} // namespace scenes::match
