#pragma once

#include "platform/core/EnumNames.h"
#include "platform/render/Image.h"

#include <array>
#include <cstdint>
#include <string_view>

// Tiling surface textures for maps. Each repeats seamlessly across its edges, so a wall can show it many times over;
// one repeat covers about two metres of wall (a brick is about 25 cm long). Painted in code, deterministic from the
// seed.
namespace paint {

enum class MaterialTexture { Plaster, Brick, Paving, Planks, SheetMetal, Sand, Snow };
constexpr auto enumNames(MaterialTexture) {
    return std::to_array<std::string_view>({"plaster", "brick", "paving", "planks", "sheet metal", "sand", "snow"});
}

inline constexpr int kMaterialSize = 512;

// Fills the whole image; a square one tiles best.
void paintMaterial(MaterialTexture material, std::uint32_t seed, render::Image& image);

} // namespace paint
