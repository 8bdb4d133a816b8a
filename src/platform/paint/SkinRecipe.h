#pragma once

#include "platform/core/Color.h"
#include "platform/core/Data.h"
#include "platform/core/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace paint {

enum class Pattern {
    Solid,
    Woodland,
    Digital,
    Urban,
    Stripes,
    Hexagons,
    Fade,
    Marble,
    Circuit,
    Splatter,
    Carbon,
    Tiger,
    Scales
};
constexpr auto enumNames(Pattern) {
    return std::to_array<std::string_view>({"solid", "woodland", "digital", "urban", "stripes", "hexagons", "fade",
                                            "marble", "circuit", "splatter", "carbon", "tiger", "scales"});
}

// A skin as data: a pattern, the colours it uses and the seed that places its shapes.
//
// `boldness` within 0..1 says how loud the skin is: at 0 the colours are muted and the shapes plain, towards 1 they
// reach full strength, edges get an accent line and highlights shine. Higher tiers
// use higher values. The accent colour is the palette's last unless given. `scale` multiplies the size of the pattern's
// shapes; `wear` within 0..1 adds scratches and dull patches.
struct SkinRecipe {
    Pattern pattern = Pattern::Solid;
    std::vector<core::Color> palette;
    std::uint32_t seed = 0;
    float boldness = 0;
    float scale = 1;
    float wear = 0;
    float angle = 0; // Degrees, for the patterns that have a direction.
    std::optional<core::Color> accent;

    bool operator==(const SkinRecipe&) const = default;
};

inline constexpr int kMinPaletteColors = 2;
inline constexpr int kMaxPaletteColors = 6;

// Logs the first fault with the file's name and field.
std::optional<SkinRecipe> readSkinRecipe(const core::Data& data);

} // namespace paint
