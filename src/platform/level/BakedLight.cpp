/*
 * Stores baked light as one flat binary file and blends the light of its probe grid at a point.
 * Saving writes magic, version, fingerprint, light map size, pixels, then the probes' origin,
 * spacing, counts and values; loading reads the same fields back in that order, so both must
 * change together. A load can skip the pixels and keep only their size and offset, from which
 * `readBakedLightmap` later fetches them out of the same file. The fingerprint sits near the
 * front, where `bakedFingerprint` gets it without the rest, and it ties a late read to the file
 * loaded earlier.
 */
#include "platform/level/BakedLight.h"

#include "platform/core/Assets.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>

namespace level {
namespace {

constexpr std::array<char, 8> kMagic{'T', 'L', 'M', 'X', 'L', 'I', 'T', 'E'};
// Fields are stored without names or lengths, so a change to their order or types needs a new
// number here; files with another number are then refused instead of misread.
constexpr std::uint32_t kVersion = 1;
constexpr int kLargestSide = 8192;
// 4,194,304 probes at most; a grid of 128 x 128 x 256 just fits.
constexpr int kMostProbes = 1 << 22;

// Copies the value's bytes as they lie in memory, in the machine's own byte order, so it suits
// only plain types without pointers.
template <class T>
void put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads from the file as it goes, so that the light map's pixels go from the file straight into the image.
class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}

    template <class T>
    bool get(T& value) {
        return get(static_cast<void*>(&value), sizeof value);
    }

    // False when fewer than `count` bytes are left. The stream then stays failed, so later reads
    // fail too, and callers can chain reads with `||` and test once.
    bool get(void* into, std::size_t count) {
        return static_cast<bool>(in_.read(static_cast<char*>(into), static_cast<std::streamsize>(count)));
    }

private:
    std::istream& in_;
};

// Of an open probe in the blend, however far across the cell it lies.
constexpr float kLeastWeight = 1e-3f;

} // namespace

core::Vec4 LightProbes::sample(core::Vec3 point) const {
    if (empty()) return {1, 1, 1, 1};
    const core::Vec3 cell = glm::clamp((point - origin) / spacing, core::Vec3{0}, core::Vec3{counts - 1});
    // The low corner stops at the last but one probe, so the far edge is reached with t = 1: with
    // 4 probes along x and cell.x = 3, low.x is 2 and t.x is 1. An axis with a single probe gets
    // low 0, and `at` folds its missing neighbour back onto that probe.
    const glm::ivec3 low = glm::min(glm::ivec3(glm::floor(cell)), glm::max(counts - 2, glm::ivec3{0}));
    const core::Vec3 t = glm::clamp(cell - core::Vec3{low}, core::Vec3{0}, core::Vec3{1});
    const auto at = [&](int x, int y, int z) {
        const glm::ivec3 c = glm::min(glm::ivec3{x, y, z}, counts - 1);
        // x runs fastest, then y, then z, which fixes the order in which `values` must be filled.
        return values[static_cast<std::size_t>((c.z * counts.y + c.y) * counts.x + c.x)];
    };
    core::Vec4 result{0};
    float total = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` pick the neighbour: 5 is binary 101, one step along x and z but
        // none along y.
        const glm::ivec3 step{corner & 1, (corner >> 1) & 1, (corner >> 2) & 1};
        const core::Vec4 probe = at(low.x + step.x, low.y + step.y, low.z + step.z);
        if (probe.a < 0) continue;
        // Every probe in the open counts a little, so that a point whose nearest open probes all lie at the far
        // corners still takes their light.
        const float weight =
            (step.x ? t.x : 1 - t.x) * (step.y ? t.y : 1 - t.y) * (step.z ? t.z : 1 - t.z) + kLeastWeight;
        result += probe * weight;
        total += weight;
    }
    // The division makes up for skipped probes and for the added least weights, which bring the
    // sum to 1.008 when all eight are open. The total is 0 only when all eight lie inside solids.
    return total > 0 ? result / total : core::Vec4{1, 1, 1, 1};
}

std::filesystem::path bakedLightFile(std::string_view mapName) {
    return core::sharedFolder() / "baked" / fmt::format("{}.light", mapName);
}

std::filesystem::path bakedNavigationFile(std::string_view mapName) {
    return core::sharedFolder() / "baked" / fmt::format("{}.nav", mapName);
}

bool saveBakedLight(const BakedLight& light, const std::filesystem::path& file, std::string& why) {
    std::string bytes;
    bytes.append(kMagic.data(), kMagic.size());
    put(bytes, kVersion);
    put(bytes, light.fingerprint);
    put(bytes, light.lightmap.size());
    bytes.append(reinterpret_cast<const char*>(light.lightmap.pixels().data()), light.lightmap.pixels().size_bytes());
    put(bytes, light.probes.origin);
    put(bytes, light.probes.spacing);
    put(bytes, light.probes.counts);
    bytes.append(reinterpret_cast<const char*>(light.probes.values.data()),
                 light.probes.values.size() * sizeof(core::Vec4));
    std::error_code error;
    // A failure here is not reported by itself: without the folder the stream below does not open,
    // and the write check catches it. The rename overwrites `error`.
    std::filesystem::create_directories(file.parent_path(), error);
    // Written beside, then moved over, so that a reader never sees half a file.
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            why = fmt::format("{} cannot be written", partial.string());
            return false;
        }
    }
    // The inner block has closed the stream by now, so its buffered bytes have been handed over
    // before the file changes its name.
    std::filesystem::rename(partial, file, error);
    if (!error) return true;
    why = fmt::format("{} cannot be replaced: {}", file.string(), error.message());
    return false;
}

std::optional<std::uint64_t> bakedFingerprint(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Reader reader{in};
    std::array<char, 8> magic{};
    std::uint32_t version = 0;
    std::uint64_t fingerprint = 0;
    // A file that is missing fails at the first read, so it needs no check of its own.
    if (!reader.get(magic.data(), magic.size()) || magic != kMagic || !reader.get(version) || version != kVersion ||
        !reader.get(fingerprint))
        return std::nullopt;
    return fingerprint;
}

std::optional<BakedLight> loadBakedLight(const std::filesystem::path& file, std::string& why, LightmapPixels pixels) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = fmt::format("{} cannot be read", file.string());
        return std::nullopt;
    }
    Reader reader{in};
    std::array<char, 8> magic{};
    std::uint32_t version = 0;
    BakedLight light;
    core::IVec2 size{0};
    if (!reader.get(magic.data(), magic.size()) || magic != kMagic) {
        why = fmt::format("{} is not a baked light file", file.string());
        return std::nullopt;
    }
    if (!reader.get(version) || version != kVersion) {
        why = fmt::format("{} is of version {}, not {}", file.string(), version, kVersion);
        return std::nullopt;
    }
    // The sides are checked before the image is made, so a damaged size does not lead to a huge
    // allocation.
    if (!reader.get(light.fingerprint) || !reader.get(size) || size.x <= 0 || size.y <= 0 || size.x > kLargestSide ||
        size.y > kLargestSide) {
        why = fmt::format("{} has no light map", file.string());
        return std::nullopt;
    }
    light.lightmapSize = size;
    light.lightmapOffset = static_cast<std::int64_t>(in.tellg());
    const auto lightmapBytes =
        static_cast<std::int64_t>(size.x) * size.y * static_cast<std::int64_t>(sizeof(render::Pixel));
    bool pixelsRead = true;
    if (pixels == LightmapPixels::Read) {
        light.lightmap = render::Image{size};
        pixelsRead =
            reader.get(static_cast<void*>(light.lightmap.pixels().data()), light.lightmap.pixels().size_bytes());
    } else {
        // A seek past the end of a file can succeed, so a file cut off within the pixels may show
        // only when the probes' origin is read next.
        pixelsRead = static_cast<bool>(in.seekg(lightmapBytes, std::ios::cur));
    }
    if (!pixelsRead || !reader.get(light.probes.origin) || !reader.get(light.probes.spacing) ||
        !reader.get(light.probes.counts)) {
        why = fmt::format("{} is cut short", file.string());
        return std::nullopt;
    }
    const glm::ivec3 counts = light.probes.counts;
    // A count of 0 is accepted. It leaves `values` empty, and `sample` then answers with open sky
    // and full sun.
    if (glm::any(glm::lessThan(counts, glm::ivec3{0})) ||
        static_cast<long long>(counts.x) * counts.y * counts.z > kMostProbes) {
        why = fmt::format("{} has a broken probe grid", file.string());
        return std::nullopt;
    }
    light.probes.values.resize(static_cast<std::size_t>(counts.x) * counts.y * counts.z);
    if (!reader.get(static_cast<void*>(light.probes.values.data()), light.probes.values.size() * sizeof(core::Vec4))) {
        why = fmt::format("{} is cut short", file.string());
        return std::nullopt;
    }
    return light;
}

bool readBakedLightmap(const std::filesystem::path& file, const BakedLight& light, render::Image& into) {
    if (into.size() != light.lightmapSize) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in.seekg(light.lightmapOffset)) return false;
    // The fingerprint is read from the path again after the pixels, so a file replaced by another
    // bake is noticed. By then the image has been overwritten, so its contents mean nothing when
    // this returns false.
    return Reader{in}.get(static_cast<void*>(into.pixels().data()), into.pixels().size_bytes()) &&
           bakedFingerprint(file) == light.fingerprint;
}

} // namespace level
