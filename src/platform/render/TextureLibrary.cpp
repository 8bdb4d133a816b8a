/*
 * Keeps a recipe beside each path and runs it on the first load, then hands out the texture it
 * made. Sprites go through the same load, so listing a folder makes its textures.
 */
#include "platform/render/TextureLibrary.h"

namespace render {

void TextureLibrary::add(std::string path, Recipe recipe) { entries_[std::move(path)] = {std::move(recipe), nullptr}; }

void TextureLibrary::add(std::string path, core::IVec2 size, std::function<void(Image&)> paint, Sampling sampling) {
    add(std::move(path),
        [size, paint = std::move(paint), sampling] { return std::make_shared<Texture>(size, paint, sampling); });
}

TexturePtr TextureLibrary::load(std::string_view path) {
    const auto found = entries_.find(path);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.made) entry.made = entry.recipe();
    return entry.made;
}

Sprite TextureLibrary::sprite(std::string_view path) { return Sprite{.texture = load(path)}; }

std::vector<Sprite> TextureLibrary::spritesUnder(std::string_view folder) {
    std::string prefix{folder};
    // The slash keeps folder "A/B" from matching "A/B2/1"; an empty prefix stays empty and matches
    // every path.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<Sprite> sprites;
    // The map is sorted, so paths with one prefix stand together and the walk ends at the first
    // that differs.
    for (auto at = entries_.lower_bound(prefix); at != entries_.end() && at->first.starts_with(prefix); ++at)
        sprites.push_back(sprite(at->first));
    return sprites;
}

} // namespace render
