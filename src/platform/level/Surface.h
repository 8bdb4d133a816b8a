#pragma once

#include "platform/core/EnumNames.h"

#include <array>
#include <string_view>

namespace level {

// What a face of a map is made of, which decides its texture. Painted surfaces repeat every `kSurfaceRepeat` metres
// of wall or ground; `Plain` is untextured paint for trim, awnings, vehicles and leaves, tinted by the piece.
enum class Surface { Plaster, Brick, Paving, Planks, SheetMetal, Sand, Snow, Plain, Water, Skyline, Glow };
constexpr auto enumNames(Surface) {
    return std::to_array<std::string_view>(
        {"plaster", "brick", "paving", "planks", "sheet metal", "sand", "snow", "plain", "water", "skyline", "glow"});
}
inline constexpr int kSurfaceCount = 11;

// Metres that one repeat of a painted surface covers.
inline constexpr float kSurfaceRepeat = 2;

// Surfaces that take the baked light. Water, the skyline and glowing signs are drawn as they stand.
constexpr bool isBaked(Surface surface) {
    return surface != Surface::Water && surface != Surface::Skyline && surface != Surface::Glow;
}

} // namespace level
