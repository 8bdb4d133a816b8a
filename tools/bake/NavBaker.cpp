/*
 * Turns a map's solids into the triangles that a navigation mesh is built from, and keeps a key
 * that tells whether a baked file still matches them. The key is a hash of those triangles and the
 * build settings, stored as decimal text beside the baked file. Comparing a fresh hash with the
 * saved one shows whether to build again.
 */
#include "bake/NavBaker.h"

#include "platform/core/Assets.h"
#include "platform/level/MapScene.h"

#include <charconv>
#include <fstream>

namespace bake {
namespace {

// The suffix goes after the whole name, so town.nav gives town.nav.key and keeps its own
// extension.
std::filesystem::path keyFile(const std::filesystem::path& file) {
    std::filesystem::path key = file;
    key += ".key";
    return key;
}

} // namespace

bots::NavGeometry navGeometryOf(const level::MapGeometry& map) {
    bots::NavGeometry geometry;
    // Railings stop walkers as walls do.
    for (const bool seeThrough : {false, true}) {
        const level::SolidTriangles solids = level::solidTriangles(map, seeThrough);
        geometry.addTriangles(core::Mat4{1}, solids.vertices, solids.indices);
    }
    return geometry;
}

// Each byte is xored in before the multiplication, so the order of vertices and indices counts as
// well as their values.
std::uint64_t navFingerprint(const bots::NavGeometry& geometry, const bots::NavBuildSettings& settings) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](const void* bytes, std::size_t count) {
        for (std::size_t at = 0; at < count; ++at) {
            hash ^= static_cast<const std::uint8_t*>(bytes)[at];
            hash *= 1099511628211ull;
        }
    };
    mix(geometry.vertices.data(), geometry.vertices.size() * sizeof(core::Vec3));
    mix(geometry.indices.data(), geometry.indices.size() * sizeof(std::uint32_t));
    mix(&settings, sizeof settings);
    return hash;
}

std::optional<std::uint64_t> savedBakeKey(const std::filesystem::path& file) {
    // A key left behind without its baked file counts as none.
    if (!std::filesystem::exists(file)) return std::nullopt;
    const std::optional<std::string> text = core::readFile(keyFile(file));
    if (!text) return std::nullopt;
    std::uint64_t fingerprint = 0;
    // Parsing stops at the first character that is not a digit, so the newline that saveBakeKey
    // writes does no harm: "42\n" gives 42.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), fingerprint);
    if (error != std::errc{} || end == text->data()) return std::nullopt;
    return fingerprint;
}

bool saveBakeKey(std::uint64_t key, const std::filesystem::path& file) {
    std::ofstream out{keyFile(file), std::ios::trunc};
    out << key << '\n';
    // Closing flushes the buffer, so a failed write shows in the stream's state before it is
    // returned.
    out.close();
    return static_cast<bool>(out);
}

} // namespace bake
