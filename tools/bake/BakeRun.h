#pragma once

#include "bake/LightBaker.h"

#include <filesystem>
#include <ostream>
#include <span>
#include <string>

namespace bake {

// What one run did to each map.
struct BakeOutcome {
    int baked = 0;
    int upToDate = 0;
    int failed = 0;
};

// Bakes the light of each map into the folder, as NAME.light, skipping a map whose file already belongs to its
// present geometry; so a run after a change to one map re-bakes that map alone. A line for each map goes to `log`.
BakeOutcome bakeMaps(std::span<const std::string> maps, const std::filesystem::path& folder,
                     const BakeSettings& settings, std::ostream& log);

} // namespace bake
