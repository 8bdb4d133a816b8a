/*
 * Bakes the light, the navigation mesh and the menu picture of each named map into one folder,
 * leaving alone what is still current. Each step makes a key from a fingerprint of its input and a
 * revision, compares it with the key saved for the file, and on a difference makes the file and
 * then saves the new key. The light comes before the picture, which is drawn from the light file;
 * navigation depends on neither. bakeMaps turns the three results of a map into a single count.
 */
#include "bake/BakeRun.h"

#include "bake/NavBaker.h"
#include "bake/PictureBaker.h"
#include "platform/level/MapFile.h"
#include "platform/level/MapPicture.h"

#include <chrono>

namespace bake {
namespace {

// What each kind of file is made by. A revision is raised whenever the baker's own code would make a different file of
// the same map, and the files of older revisions are baked again; rebuilding the baker alone changes nothing, so a
// build after an unrelated change bakes nothing.
constexpr std::uint64_t kLightRevision = 5;
constexpr std::uint64_t kNavigationRevision = 2;
constexpr std::uint64_t kPictureRevision = 3;

// Mixes the fingerprint, the revision and, if given, the raw bytes of the settings into one
// number. Since settings are hashed as bytes, they must hold plain values: an address inside them
// would differ from run to run.
std::uint64_t keyOf(std::uint64_t fingerprint, std::uint64_t revision, const void* settings = nullptr,
                    std::size_t settingsSize = 0) {
    // Saved keys depend on both constants and on the order of the mix calls, so changing any of
    // these makes all existing files stale.
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](const void* bytes, std::size_t count) {
        for (std::size_t at = 0; at < count; ++at) {
            hash ^= static_cast<const std::uint8_t*>(bytes)[at];
            hash *= 1099511628211ull;
        }
    };
    mix(&fingerprint, sizeof fingerprint);
    mix(&revision, sizeof revision);
    if (settings) mix(settings, settingsSize);
    return hash;
}

// The light does not depend on how many threads baked it.
std::uint64_t lightKeyOf(const level::MapGeometry& map, BakeSettings settings) {
    // The settings are a copy, so clearing the thread count here does not slow the bake itself;
    // runs with 4 and with 16 threads get the same key.
    settings.threads = 0;
    return keyOf(map.fingerprint(), kLightRevision, &settings, sizeof settings);
}

// UpToDate also stands for a picture that could not be drawn or was not tried, so that it does not
// fail its map.
enum class Result { Baked, UpToDate, Failed };

Result bakeLightOf(const level::MapGeometry& map, const std::filesystem::path& folder, const BakeSettings& settings,
                   std::ostream& log) {
    const auto start = std::chrono::steady_clock::now();
    const std::filesystem::path file = folder / fmt::format("{}.light", map.name);
    const std::uint64_t key = lightKeyOf(map, settings);
    // The fingerprint is read from the light file itself, while the key also covers the settings
    // and the revision. Both must match, so a key that outlives its file is not enough to skip the
    // bake.
    if (level::bakedFingerprint(file) == map.fingerprint() && savedBakeKey(file) == key) return Result::UpToDate;
    const level::BakedLight light = bakeLight(map, settings);
    std::string why;
    // The order matters: the new key is written only after the file is saved, so a failed save
    // never records it. When only the key fails, `why` is still empty and gets its text below.
    if (!level::saveBakedLight(light, file, why) || !saveBakeKey(key, file)) {
        if (why.empty()) why = "its key cannot be written";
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
    // The fingerprint is taken from this geometry, so it is made even when the mesh turns out to
    // be current. A map change that leaves it the same does not rebuild the mesh.
    const bots::NavGeometry geometry = navGeometryOf(map);
    const bots::NavBuildSettings settings;
    // The settings are already part of navFingerprint, so they are not passed to keyOf again.
    const std::uint64_t key = keyOf(navFingerprint(geometry, settings), kNavigationRevision);
    if (std::filesystem::exists(file) && savedBakeKey(file) == key) return Result::UpToDate;
    const bots::NavBuildResult built = bots::buildNavMesh(geometry, settings);
    std::string why = built.problem;
    // A failed build stops the chain before anything is written, so an earlier mesh file stays as
    // it was.
    if (!built.ok() || !bots::saveNavMesh(built.data, file, why) || !saveBakeKey(key, file)) {
        log << fmt::format("{}: the navigation mesh: {}\n", map.name, why.empty() ? "cannot be written" : why);
        return Result::Failed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    log << fmt::format("{}: built a navigation mesh of {} polygons in {:.1f} s\n", map.name, built.polygons, seconds);
    return Result::Baked;
}

// A picture that cannot be drawn, as on a machine without a graphics device, leaves the menus their own drawings
// and fails nothing.
Result bakePictureOf(const level::MapGeometry& map, const std::filesystem::path& folder, const BakeSettings& settings,
                     std::ostream& log) {
    const std::filesystem::path file = folder / fmt::format("{}.picture", map.name);
    // The picture shows the light, so new light draws it anew.
    const std::uint64_t key = keyOf(pictureFingerprint(map) ^ lightKeyOf(map, settings), kPictureRevision);
    if (level::mapPictureFingerprint(file) == pictureFingerprint(map) && savedBakeKey(file) == key)
        return Result::UpToDate;
    std::string why;
    if (!drawMapPicture(map, folder / fmt::format("{}.light", map.name), file, why)) {
        log << fmt::format("{}: no picture: {}\n", map.name, why);
        // No key is saved on this path, so a later run on a machine that can draw tries again.
        return Result::UpToDate;
    }
    // Unlike the other two steps, a key that cannot be written is only logged: the picture exists
    // and still counts as drawn.
    if (!saveBakeKey(key, file)) log << fmt::format("{}: the picture's key cannot be written\n", map.name);
    log << fmt::format("{}: drew its picture\n", map.name);
    return Result::Baked;
}

} // namespace

// Each name adds one to exactly one of the three counts, so they sum to the number of names, and a
// map that fails does not stop those after it.
BakeOutcome bakeMaps(std::span<const std::string> maps, const std::filesystem::path& folder,
                     const BakeSettings& settings, std::ostream& log) {
    BakeOutcome outcome;
    std::error_code error;
    // The overload with an error code does not throw for a folder that cannot be made, so the run
    // goes on to the maps.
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
        // Navigation is built even after the light failed, but the picture is skipped, since it
        // would show missing or old light.
        const Result picture = light == Result::Failed ? Result::UpToDate : bakePictureOf(*map, folder, settings, log);
        // Failure is tested first and outweighs the rest: new light with a failed mesh counts as
        // failed, while current light with a new mesh counts as baked.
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
