#pragma once

#include "platform/render/Texture.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// Textures by resource path, such as "Textures/Stickers/3". Nothing is read from disk: each path names a recipe that
// paints the picture in code, and the texture is made the first time the path is loaded and shared after that.
class TextureLibrary {
public:
    using Recipe = std::function<TexturePtr()>;

    // A later recipe for the same path replaces the earlier one and its texture.
    void add(std::string path, Recipe recipe);
    void add(std::string path, core::IVec2 size, std::function<void(Image&)> paint, Sampling sampling = {});

    bool has(std::string_view path) const { return entries_.contains(path); }

    // Null for a path that has no recipe: content treats that as "no texture".
    TexturePtr load(std::string_view path);

    // The whole texture, or an empty sprite.
    Sprite sprite(std::string_view path);

    // Every sprite whose path lies under the folder, in the order of their paths.
    std::vector<Sprite> spritesUnder(std::string_view folder);

private:
    struct Entry {
        Recipe recipe;
        TexturePtr made;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace render
