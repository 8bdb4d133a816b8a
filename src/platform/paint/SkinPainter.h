#pragma once

#include "platform/paint/SkinRecipe.h"
#include "platform/render/Image.h"

// Paints a skin from its recipe. Pure and deterministic: the same recipe and size give the same pixels everywhere.
namespace paint {

// 256 texels along a rifle are finer than a phone shows it in the hand, and the skin paints in a quarter of the time
// that twice the size takes.
inline constexpr int kSkinSize = 256;

// Fills the whole image, which keeps its size (any size; skins are made at kSkinSize).
void paintSkin(const SkinRecipe& recipe, render::Image& image);

} // namespace paint
