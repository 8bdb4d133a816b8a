#include "bake/BakeRun.h"

#include "platform/level/MapFile.h"

#include <chrono>

namespace bake {

BakeOutcome bakeMaps(std::span<const std::string> maps, const std::filesystem::path& folder,
                     const BakeSettings& settings, std::ostream& log) {
    BakeOutcome outcome;
    for (const std::string& name : maps) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<level::MapGeometry> map = level::loadMap(name);
        if (!map) {
            log << fmt::format("{}: the map cannot be read\n", name);
            ++outcome.failed;
            continue;
        }
        const std::filesystem::path file = folder / fmt::format("{}.light", name);
        if (level::bakedFingerprint(file) == map->fingerprint()) {
            log << fmt::format("{}: up to date\n", name);
            ++outcome.upToDate;
            continue;
        }
        const level::BakedLight light = bakeLight(*map, settings);
        std::string why;
        if (!level::saveBakedLight(light, file, why)) {
            log << fmt::format("{}: {}\n", name, why);
            ++outcome.failed;
            continue;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        log << fmt::format("{}: baked {}x{} texels at {:.1f} a metre, {} probes, in {:.1f} s\n", name,
                           map->lightmapSize.x, map->lightmapSize.y, map->texelsPerMetre, light.probes.values.size(),
                           seconds);
        ++outcome.baked;
    }
    return outcome;
}

} // namespace bake
