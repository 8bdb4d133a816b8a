#include "bake/BakeRun.h"

#include "platform/level/MapFile.h"

#include <chrono>

namespace bake {
namespace {

// A baker that has changed since the file was written may light the same geometry otherwise.
bool isOlderThanTheBaker(const std::filesystem::path& file) {
    std::error_code error;
    const auto baker = std::filesystem::last_write_time(std::filesystem::read_symlink("/proc/self/exe", error), error);
    if (error) return false;
    const auto baked = std::filesystem::last_write_time(file, error);
    return !error && baked < baker;
}

} // namespace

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
        if (level::bakedFingerprint(file) == map->fingerprint() && !isOlderThanTheBaker(file)) {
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
