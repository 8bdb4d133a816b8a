#pragma once

#include <string_view>

// The names by which the match code finds objects that the match scene builds.
namespace match {

// The player's own object, which the map's doorways, the pick-ups and the weapon carousel know by name.
inline constexpr std::string_view kPlayerObject = "AdvancedPlayerMobile";
// A bot's child that carries its gun.
inline constexpr std::string_view kMainWeapon = "MainWeapon(Clone)";
// A bot's child that carries its health, over its hit zones.
inline constexpr std::string_view kHealthManager = "HealthManager";

} // namespace match
