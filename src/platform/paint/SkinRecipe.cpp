/*
 * Reads a skin recipe field by field, checks the ranges once the fields are read, and gives a
 * recipe only when the data took no rejection on the way.
 */
#include "platform/paint/SkinRecipe.h"

namespace paint {

std::optional<SkinRecipe> readSkinRecipe(const core::Data& data) {
    SkinRecipe recipe;
    recipe.pattern = data["pattern"].as<Pattern>();
    recipe.palette = data["palette"].as<std::vector<core::Color>>();
    const int seed = data["seed"].as<int>();
    // A negative seed wraps here into a large number, which never gets out because the check below
    // rejects it.
    recipe.seed = static_cast<std::uint32_t>(seed);
    recipe.boldness = data["bold"].as<float>();
    recipe.scale = data["scale"].valueOr(1.0f);
    recipe.wear = data["wear"].valueOr(0.0f);
    recipe.angle = data["angle"].valueOr(0.0f);
    if (data.has("accent")) recipe.accent = data["accent"].as<core::Color>();
    const int colors = static_cast<int>(recipe.palette.size());
    // The count is judged only while the data is still sound, so a palette that failed to read is
    // not faulted for its size as well.
    if (data.isSound() && (colors < kMinPaletteColors || colors > kMaxPaletteColors))
        data["palette"].reject(fmt::format("expected {} to {} colours", kMinPaletteColors, kMaxPaletteColors));
    if (seed < 0) data["seed"].reject("expected a seed of 0 or more");
    if (recipe.boldness < 0 || recipe.boldness > 1) data["bold"].reject("expected 0 to 1");
    if (recipe.wear < 0 || recipe.wear > 1) data["wear"].reject("expected 0 to 1");
    if (recipe.scale < 0.25f || recipe.scale > 4) data["scale"].reject("expected 0.25 to 4");
    if (!data.isSound()) return std::nullopt;
    return recipe;
}

} // namespace paint
