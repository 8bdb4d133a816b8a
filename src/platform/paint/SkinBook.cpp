/*
 * Keeps paint recipes in a map keyed by texture path. Loading turns a weapon's file into numbered
 * paths and hands each recipe to `add`, which is also open to callers with paths of their own.
 * Lookups then match the whole path exactly.
 */
#include "platform/paint/SkinBook.h"

#include "platform/core/Assets.h"

namespace paint {

bool SkinBook::loadAll() {
    bool sound = true;
    // `loadFile` stands before `&&`, so that it still runs after an earlier file has failed.
    for (const std::string& path : core::listAssets("skins"))
        if (path.ends_with(".json")) sound = loadFile(path) && sound;
    return sound;
}

bool SkinBook::loadFile(std::string_view path) {
    const core::Data data = core::Data::loadAsset(path);
    const std::string group = data["group"].as<std::string>();
    const std::string folder = data["folder"].as<std::string>();
    const std::string stem = data["stem"].as<std::string>();
    std::vector<std::pair<std::string, SkinRecipe>> found;
    for (const auto& [tier, skins] : data["tiers"].members()) {
        if (std::ranges::find(kTierWords, tier) == kTierWords.end())
            skins.reject(fmt::format("expected a tier word: {}", fmt::join(kTierWords, ", ")));
        // Numbers start at 1 in each tier and go up only for a recipe that was read: the third one
        // under "Rare" ends in "_Rare_3".
        int number = 0;
        for (const core::Data& skin : skins.items())
            if (std::optional<SkinRecipe> recipe = readSkinRecipe(skin))
                found.emplace_back(pathFor(group, folder, stem, tier, ++number), std::move(*recipe));
    }
    // A faulty file adds nothing, so that a half-read weapon never shows a skin that belongs to another number.
    if (!data.isSound()) return false;
    for (auto& [skinPath, recipe] : found)
        add(std::move(skinPath), std::move(recipe));
    return true;
}

void SkinBook::add(std::string path, SkinRecipe recipe) {
    recipes_.insert_or_assign(std::move(path), std::move(recipe));
}

const SkinRecipe* SkinBook::skinForPath(std::string_view path) const {
    const auto found = recipes_.find(path);
    return found == recipes_.end() ? nullptr : &found->second;
}

std::vector<std::string> SkinBook::paths() const {
    std::vector<std::string> paths;
    for (const auto& entry : recipes_)
        paths.push_back(entry.first);
    // The order is by character, not by number, so "_10" comes before "_2".
    std::ranges::sort(paths);
    return paths;
}

std::string SkinBook::pathFor(std::string_view group, std::string_view folder, std::string_view stem,
                              std::string_view tierWord, int number) {
    return fmt::format("Textures/WeaponSkins/Textures/{}/{}/{}_{}_{}", group, folder, stem, tierWord, number);
}

} // namespace paint
