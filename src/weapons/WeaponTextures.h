#pragma once

#include <string>
#include <vector>

namespace render {
class TextureLibrary;
}

namespace weapons {

class AllWeaponsVisualData;

// Puts a recipe behind every texture path that weapons name, so that the renderer's texture library paints each on
// its first load: the skins of the name-based tables, the catalogue's own skins (painted from assets/catalogue/
// looks.json by the look their file is named after), the stickers under both their catalogue paths and
// "Textures/Stickers/NAME", and the attachables' metal finishes. Cards, icons and silhouettes are pictures of the
// models; WeaponPictures puts those in.
class WeaponTextures {
public:
    // Nothing is painted here; a path costs its recipe only once it is loaded.
    static void registerAll(render::TextureLibrary& textures, const AllWeaponsVisualData& catalogue);

    // Every texture path that the catalogue names for a material: skins, attachables and stickers.
    static std::vector<std::string> cataloguePaths(const AllWeaponsVisualData& catalogue);
};

} // namespace weapons
