/*
 * Builds one table per tier from the skin recipe files, then answers lookups by skin name from
 * them. A name is first split into a tier word and a zero-based index, and these select the table
 * and the element of the weapon's list. The tables are a function-local static, so the first
 * lookup that needs them pays for reading the files.
 */
#include "weapons/GlobalDataForSkins.h"

#include "platform/core/Assets.h"
#include "platform/core/Data.h"
#include "platform/core/NumberText.h"
#include "platform/paint/SkinBook.h"

namespace weapons {

const std::array<GlobalDataForSkins::Table, 4>& GlobalDataForSkins::tables() {
    static const std::array<Table, 4> made = [] {
        std::array<Table, 4> tables;
        for (const std::string& path : core::listAssets("skins")) {
            if (!path.ends_with(".json")) continue;
            const core::Data data = core::Data::loadAsset(path);
            const std::string weapon = std::filesystem::path{path}.stem().string();
            const std::string group = data["group"].as<std::string>();
            const std::string folder = data["folder"].as<std::string>();
            const std::string stem = data["stem"].as<std::string>();
            for (std::size_t tier = 0; tier < paint::kTierWords.size(); ++tier) {
                // Indexing creates the weapon's entry even when the tier has no recipes, so such a
                // weapon is found with an empty list and the bounds check in pathOfSkinName
                // rejects it.
                std::vector<std::string>& list = tables[tier][weapon];
                const int count = static_cast<int>(data["tiers"][paint::kTierWords[tier]].optionalItems().size());
                for (int number = 1; number <= count; ++number)
                    list.push_back(paint::SkinBook::pathFor(group, folder, stem, paint::kTierWords[tier], number));
            }
        }
        return tables;
    }();
    return made;
}

const GlobalDataForSkins::Table* GlobalDataForSkins::tableFor(std::string_view tierWord) {
    for (std::size_t tier = 0; tier < paint::kTierWords.size(); ++tier)
        if (paint::kTierWords[tier] == tierWord) return &tables()[tier];
    return nullptr;
}

// "Glock_Rare_4" gives "Rare" and 3, while "Glock_Rare_0" gives -1. With fewer than three pieces
// `tierWord` is left untouched, so callers must check the index first.
int GlobalDataForSkins::indexOfSkinName(std::string_view skinName, std::string& tierWord) {
    const std::vector<std::string_view> pieces = core::split(skinName, "_");
    if (pieces.size() < 3) return -1;
    if (!tableFor(pieces[1])) {
        tierWord = paint::kTierWords[0];
        return 0;
    }
    tierWord = std::string{pieces[1]};
    const std::optional<int> number = core::parseInt(pieces[2]);
    return number && *number >= 1 ? *number - 1 : -1;
}

std::string GlobalDataForSkins::pathOfSkinName(std::string_view weaponName, std::string_view skinName) {
    std::string tierWord;
    const int index = indexOfSkinName(skinName, tierWord);
    const Table* table = index < 0 ? nullptr : tableFor(tierWord);
    if (!table) return {};
    const auto found = table->find(weaponName);
    // The first piece of the skin name is not compared with `weaponName`; the weapon's own list
    // alone decides whether the index exists.
    if (found == table->end() || static_cast<std::size_t>(index) >= found->second.size()) return {};
    return found->second[static_cast<std::size_t>(index)];
}

} // namespace weapons
