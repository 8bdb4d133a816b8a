#pragma once

#include "platform/core/Strings.h"
#include "platform/paint/SkinRecipe.h"

#include <string>
#include <string_view>
#include <vector>

namespace paint {

// The skin recipes by texture resource path. The files under assets/skins/ each list one weapon's skins by tier word;
// skin n of a tier has the path "Textures/WeaponSkins/Textures/" + group + "/" + folder + "/" + stem + "_" + tier word
// + "_" + n. Other paths, such as the catalogue's own, join with `add`.
class SkinBook {
public:
    // Reads every file under skins/ in assets. False when any file was faulty; the sound files still count.
    bool loadAll();

    // Reads one weapon's file, such as "skins/Glock.json".
    bool loadFile(std::string_view path);

    // A later recipe for the same path replaces the earlier one.
    void add(std::string path, SkinRecipe recipe);

    // Null for a path that has no recipe.
    const SkinRecipe* skinForPath(std::string_view path) const;

    // Every path, sorted.
    std::vector<std::string> paths() const;

    static std::string pathFor(std::string_view group, std::string_view folder, std::string_view stem,
                               std::string_view tierWord, int number);

private:
    core::StringMap<SkinRecipe> recipes_;
};

// The tier words of the name-based skin tables, in their order.
inline constexpr std::array<std::string_view, 4> kTierWords{"Basic", "Rare", "Epic", "Unique"};

} // namespace paint
