#pragma once

#include "platform/core/Math.h"
#include "platform/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The light that tools/bake works out for a map ahead of time: the light map of its unmoving faces, and a grid of
// probes from which moving things take the light where they stand. It is a build product, never checked in, and
// belongs to the geometry whose fingerprint it carries.
namespace level {

// Light at points of an upright grid. Each holds the sky and bounced light that reaches the point (rgb, where 1 is
// the open sky) and the share of the sun that does (a).
struct LightProbes {
    core::Vec3 origin;
    float spacing = 1; // Metres between neighbours.
    glm::ivec3 counts{0, 0, 0};
    std::vector<core::Vec4> values;

    bool empty() const { return values.empty(); }

    // Blended from the eight probes round the point; points off the grid take its nearest edge. Open sky and full
    // sun where there are no probes.
    core::Vec4 sample(core::Vec3 point) const;
};

struct BakedLight {
    std::uint64_t fingerprint = 0;
    render::Image lightmap; // 0.5 is plain light, as the renderer reads it.
    LightProbes probes;
};

// Where the baker writes a map's light and the game reads it: share/talmorix/baked/NAME.light.
std::filesystem::path bakedLightFile(std::string_view mapName);

bool saveBakedLight(const BakedLight& light, const std::filesystem::path& file, std::string& why);

// The fingerprint of the geometry that the file was baked for, read without the rest; none for a file that is not
// one of this version.
std::optional<std::uint64_t> bakedFingerprint(const std::filesystem::path& file);

// Refuses a file that is not one, of another version, or cut short, with the reason.
std::optional<BakedLight> loadBakedLight(const std::filesystem::path& file, std::string& why);

} // namespace level
