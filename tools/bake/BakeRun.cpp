#include "bake/BakeRun.h"

#include "bake/NavBaker.h"
#include "bake/PictureBaker.h"
#include "platform/level/MapFile.h"
#include "platform/level/MapPicture.h"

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

namespace {

enum class Result { Baked, UpToDate, Failed };

Result bakeLightOf(const level::MapGeometry& map, const std::filesystem::path& folder, const BakeSettings& settings,
                   std::ostream& log) {
    const auto start = std::chrono::steady_clock::now();
    const std::filesystem::path file = folder / fmt::format("{}.light", map.name);
    if (level::bakedFingerprint(file) == map.fingerprint() && !isOlderThanTheBaker(file)) return Result::UpToDate;
    const level::BakedLight light = bakeLight(map, settings);
    std::string why;
    if (!level::saveBakedLight(light, file, why)) {
        log << fmt::format("{}: {}\n", map.name, why);
        return Result::Failed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    log << fmt::format("{}: baked {}x{} texels at {:.1f} a metre, {} probes, in {:.1f} s\n", map.name,
                       map.lightmapSize.x, map.lightmapSize.y, map.texelsPerMetre, light.probes.values.size(), seconds);
    return Result::Baked;
}

Result bakeNavigationOf(const level::MapGeometry& map, const std::filesystem::path& folder, std::ostream& log) {
    const auto start = std::chrono::steady_clock::now();
    const std::filesystem::path file = folder / fmt::format("{}.nav", map.name);
    const bots::NavGeometry geometry = navGeometryOf(map);
    const bots::NavBuildSettings settings;
    const std::uint64_t fingerprint = navFingerprint(geometry, settings);
    if (savedNavFingerprint(file) == fingerprint && !isOlderThanTheBaker(file)) return Result::UpToDate;
    const bots::NavBuildResult built = bots::buildNavMesh(geometry, settings);
    std::string why = built.problem;
    if (!built.ok() || !bots::saveNavMesh(built.data, file, why) || !saveNavFingerprint(fingerprint, file)) {
        log << fmt::format("{}: the navigation mesh: {}\n", map.name, why.empty() ? "cannot be written" : why);
        return Result::Failed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    log << fmt::format("{}: built a navigation mesh of {} polygons in {:.1f} s\n", map.name, built.polygons, seconds);
    return Result::Baked;
}

// A picture that cannot be drawn, as on a machine without a graphics device, leaves the menus their own drawings
// and fails nothing.
Result bakePictureOf(const level::MapGeometry& map, const std::filesystem::path& folder, std::ostream& log) {
    const std::filesystem::path file = folder / fmt::format("{}.picture", map.name);
    if (level::mapPictureFingerprint(file) == pictureFingerprint(map) && !isOlderThanTheBaker(file))
        return Result::UpToDate;
    std::string why;
    if (!drawMapPicture(map, folder / fmt::format("{}.light", map.name), file, why)) {
        log << fmt::format("{}: no picture: {}\n", map.name, why);
        return Result::UpToDate;
    }
    log << fmt::format("{}: drew its picture\n", map.name);
    return Result::Baked;
}

} // namespace

BakeOutcome bakeMaps(std::span<const std::string> maps, const std::filesystem::path& folder,
                     const BakeSettings& settings, std::ostream& log) {
    BakeOutcome outcome;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const std::string& name : maps) {
        const std::optional<level::MapGeometry> map = level::loadMap(name);
        if (!map) {
            log << fmt::format("{}: the map cannot be read\n", name);
            ++outcome.failed;
            continue;
        }
        const Result light = bakeLightOf(*map, folder, settings, log);
        const Result navigation = bakeNavigationOf(*map, folder, log);
        const Result picture = light == Result::Failed ? Result::UpToDate : bakePictureOf(*map, folder, log);
        if (light == Result::Failed || navigation == Result::Failed) {
            ++outcome.failed;
        } else if (light == Result::UpToDate && navigation == Result::UpToDate && picture == Result::UpToDate) {
            log << fmt::format("{}: up to date\n", name);
            ++outcome.upToDate;
        } else {
            ++outcome.baked;
        }
    }
    return outcome;
}

} // namespace bake
