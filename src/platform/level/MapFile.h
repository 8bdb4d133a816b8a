#pragma once

#include "platform/core/Data.h"
#include "platform/level/MapGeometry.h"

#include <optional>
#include <string>
#include <string_view>

// The text form of a map, as it stands under assets/maps/NAME.json, and its meshing into MapGeometry.
//
// A file holds "name", "size" [x, z] of the playable ground (centred on the origin, which the map keeps from falling
// out of), "light" (the sky: "sun" [x, y, z] towards it, "sunStrength", "skyStrength", "zenith", "horizon", "ground",
// "haze", "hazeDistance", "cloudCover"), "colors" {name: "#RRGGBB"} that pieces may use by name, "ground"
// {"surface", "tint"}, "areas" [{"at", "size", "surface", "tint"}] laid on the ground, "spawns" {"Team1": [[x, z,
// yaw], ...], "Team2": [...]}, "weather" ("clear" or "snow"), "ambient" (a sound recipe), "lightmap" (the light
// map's side in texels) and "pieces": a list of {"piece": kind, ...fields} (see Pieces.h).
//
// A fault is logged with the file's name and the field's path; the map is then not made at all.
namespace level {

inline constexpr std::string_view kMapFolder = "maps";

// Metres of ground beyond the playable edge, lit and walked over by nobody, before the skyline.
inline constexpr float kGroundMargin = 24;

std::optional<MapGeometry> buildMap(const core::Data& file);

// Reads and meshes assets/maps/NAME.json.
std::optional<MapGeometry> loadMap(std::string_view name);

// The map files that exist, by name.
std::vector<std::string> mapNames();

} // namespace level
