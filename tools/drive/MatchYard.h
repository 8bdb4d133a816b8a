#pragma once

#include "platform/scene/Registry.h"

#include <string_view>

// A developers' plain walkable map with the whole match on it: the player, the bots of both sides, the HUD and every
// match menu, so that flows and measurements can play real matches before the game's maps stand. The two scenes set
// the mode first, as the single-player menu does before it loads a map.
namespace drive {

inline constexpr std::string_view kMatchYardDeathMatch = "MatchYardDeathMatch";
inline constexpr std::string_view kMatchYardRounds = "MatchYardRounds";

void registerMatchYard(scene::Registry& registry);

} // namespace drive
