#pragma once

#include <string_view>

namespace scene {
class Registry;
class World;
} // namespace scene

// The match's own part of a map scene: the roster "LevelData", the spawn manager "SpawnManager", the HUD root
// "RootUI" with every menu of the match, the player and the sounds. A map scene builds its map (spawn holders,
// markers, the dropped-weapons holder, the walkable surface) and then calls `addMatchObjects`.
namespace scenes::match {

inline constexpr std::string_view kTeam1Bot = "Bots/Team1";
inline constexpr std::string_view kTeam2Bot = "Bots/Team2";

// The bots' templates of both sides.
void registerMatchTemplates(scene::Registry& registry);

void addMatchObjects(scene::World& world);

} // namespace scenes::match
