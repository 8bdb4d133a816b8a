#pragma once

#include "platform/bots/NavMeshBuild.h"
#include "platform/level/MapGeometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// The walkable surface of a map, built ahead of time from the same solids the physics world stands the map in, so
// that bots walk where the player can. A map's surface belongs to the fingerprint of those solids and of the settings
// it was built with; the baker keeps it beside the file, as NAME.nav.key, so that an unchanged map is not built again.
namespace bake {

bots::NavGeometry navGeometryOf(const level::MapGeometry& map);

std::uint64_t navFingerprint(const bots::NavGeometry& geometry, const bots::NavBuildSettings& settings);

// The key that a baked file was made for, written beside it as FILE.key, if there is one.
std::optional<std::uint64_t> savedBakeKey(const std::filesystem::path& file);
bool saveBakeKey(std::uint64_t key, const std::filesystem::path& file);

} // namespace bake
