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
// the open sky) and the share of the sun that does (a). A probe that lies inside a solid is marked as such and left
// out of the blend.
struct LightProbes {
    static constexpr core::Vec4 kInsideASolid{0, 0, 0, -1};

    core::Vec3 origin;
    float spacing = 1; // Metres between neighbours.
    glm::ivec3 counts{0, 0, 0};
    std::vector<core::Vec4> values;

    bool empty() const { return values.empty(); }

    // Blended from those of the eight probes round the point that lie in the open; points off the grid take its
    // nearest edge. Open sky and full sun where there are no such probes.
    core::Vec4 sample(core::Vec3 point) const;
};

struct BakedLight {
    std::uint64_t fingerprint = 0;
    render::Image lightmap; // 0.5 is plain light, as the renderer reads it.
    LightProbes probes;
    // Where a loaded file keeps the light map's pixels, so that they can be read when they are needed.
    core::IVec2 lightmapSize{0, 0};
    std::int64_t lightmapOffset = 0;
};

// Whether a load reads the light map's pixels, or leaves them in the file for `readBakedLightmap`.
enum class LightmapPixels { Read, Later };

// Where the baker writes a map's light and the game reads it: share/talmorix/baked/NAME.light.
std::filesystem::path bakedLightFile(std::string_view mapName);
// The navigation mesh that the baker builds beside it: share/talmorix/baked/NAME.nav.
std::filesystem::path bakedNavigationFile(std::string_view mapName);

bool saveBakedLight(const BakedLight& light, const std::filesystem::path& file, std::string& why);

// The fingerprint of the geometry that the file was baked for, read without the rest; none for a file that is not
// one of this version.
std::optional<std::uint64_t> bakedFingerprint(const std::filesystem::path& file);

// Refuses a file that is not one, of another version, or cut short, with the reason.
std::optional<BakedLight> loadBakedLight(const std::filesystem::path& file, std::string& why,
                                         LightmapPixels pixels = LightmapPixels::Read);

// Reads the pixels of a light map that was loaded `Later` straight into the image, which has the light map's size.
// False when the file has changed or gone since.
bool readBakedLightmap(const std::filesystem::path& file, const BakedLight& light, render::Image& into);

} // namespace level
