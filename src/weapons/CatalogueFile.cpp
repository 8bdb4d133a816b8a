/*
 * Reads the stickers, one file for each weapon model and the attachables into one
 * `CatalogueContent`, checking the entries on the way. Faults are reported with `reject` on the
 * value concerned, and `isSound` sums up all files at the end. The order of reading carries the
 * checks: stickers and skins share one set of names, and the weapon files record which tiers each
 * model has, which the attachables and the closing checks then rely on.
 */
#include "weapons/CatalogueFile.h"

#include "platform/core/Assets.h"
#include "platform/core/Data.h"
#include "state/GlobalVars.h"

#include <set>

namespace weapons {
namespace {

// The weapon material offers four sticker textures.
constexpr std::size_t kMostStickerPlaces = 4;

// The guns that bots carry, each of which needs a Common skin.
constexpr std::array kGuns{WeaponModel::Glock, WeaponModel::USP,           WeaponModel::Deagle, WeaponModel::Fiveseven,
                           WeaponModel::Tec9,  WeaponModel::M3Super90,     WeaponModel::BM4,    WeaponModel::Mac10,
                           WeaponModel::MP5S,  WeaponModel::UMP45,         WeaponModel::P90,    WeaponModel::AK47,
                           WeaponModel::M4A1,  WeaponModel::FrenchAssault, WeaponModel::AUG,    WeaponModel::SG556,
                           WeaponModel::Scout, WeaponModel::Magnum};

// A range in tenths, "[from, to]".
std::vector<int> pairOf(const core::Data& range) {
    std::vector<int> pair = range.as<std::vector<int>>();
    if (pair.size() != 2) range.reject("expected [from, to]");
    // Callers index both elements, so the pair gets exactly two whatever the file held: [3]
    // becomes 3 and 0, and [1, 2, 3] becomes 1 and 2.
    pair.resize(2);
    return pair;
}

// Identifies a weapon by model and knife kind, since all knives share the model Melee. The
// ordering lets it serve as a key in the map and the set below.
struct Shape {
    WeaponModel model;
    SubWeaponModel subModel;
    auto operator<=>(const Shape&) const = default; // NOLINT(modernize-use-nullptr): the checker misreads it
};

std::vector<StickerData> loadStickers(const core::Data& file, std::set<std::string>& names) {
    std::vector<StickerData> stickers;
    for (const core::Data& entry : file.items()) {
        StickerData sticker{entry["uniqueName"].as<std::string>(), entry["displayName"].as<std::string>(),
                            entry["sprite"].as<std::string>(), entry["texture"].as<std::string>(),
                            entry["bpBonusPercent"].as<float>()};
        // `insert` reports false for a name already in the set. The caller passes the same set on
        // to the weapon files, so a skin cannot reuse a sticker's name either.
        if (!names.insert(sticker.uniqueNameOfSticker).second) entry["uniqueName"].reject("is used twice");
        stickers.push_back(std::move(sticker));
    }
    return stickers;
}

WeaponAttachableData loadPart(const core::Data& entry) {
    return {entry["displayName"].as<std::string>(),
            entry["type"].as<WeaponAttachableType>(),
            entry["texture"].as<std::string>(),
            entry["sprite"].as<std::string>(),
            entry["spritePos"].exists(),
            entry["spritePos"].valueOr(core::Vec2{0, 0}),
            entry["spriteSize"].valueOr(core::Vec2{0, 0})};
}

// Spreads one model's skins over the tiers. The silhouette is added for every file, even one
// without skins, while the tier lists and `tiersOfShape` only gain what a skin brings.
void loadModelFile(const core::Data& file, CatalogueContent& content, std::set<std::string>& names,
                   std::map<Shape, std::set<WeaponTier>>& tiersOfShape) {
    const WeaponModel model = file["model"].as<WeaponModel>();
    const SubWeaponModel subModel = file["subModel"].valueOr(SubWeaponModel::None);
    const WeaponCategory category = file["category"].as<WeaponCategory>();
    const std::string displayName = file["displayName"].as<std::string>();
    content.silhouettes.push_back({displayName, model, subModel, file["silhouette"].as<std::string>()});

    std::vector<WeaponStikerData> places;
    for (const core::Data& place : file["stickerPlaces"].optionalItems())
        places.push_back({place["tiling"].as<core::Vec2>(), place["offset"].as<core::Vec2>()});
    if (places.size() > kMostStickerPlaces) file["stickerPlaces"].reject("has more than four places");

    // One list for each `WeaponTier`, indexed by its value, all starting with the same model data
    // and no entries.
    std::array<WeaponCategoryList, 5> perTier;
    for (WeaponCategoryList& list : perTier)
        list = {displayName, model, subModel, {}};

    for (const core::Data& skin : file["skins"].items()) {
        const WeaponTier tier = skin["tier"].as<WeaponTier>();
        WeaponVisualData entry;
        entry.uniqueName = skin["name"].as<std::string>();
        entry.displayName = skin["displayName"].as<std::string>();
        entry.chanceFactorToWinWeapon = skin["weight"].as<int>();
        entry.percentToDrop = skin["percentToDrop"].valueOr(0.0f);
        const std::vector<int> bp = pairOf(skin["bp"]);
        entry.bpMultiplier_from = bp[0];
        entry.bpMultiplier_to = bp[1];
        entry.categoryOfWeapon = category;
        entry.modelOfTheWeapon = model;
        entry.subModelOfTheWeapon = subModel;
        entry.skinOfTheWeapon.skinSpriteImg = skin["card"].as<std::string>();
        entry.skinOfTheWeapon.PathToTextureImg = skin["texture"].as<std::string>();
        // A base weapon is the plain gun, with no place for stickers.
        if (tier != WeaponTier::Base) entry.weaponStickersData = places;

        if (!names.insert(entry.uniqueName).second) skin["name"].reject("is used twice in the catalogue");
        // `find` picks the list to search from the marker alone. A Rare skin with "_C_" in its
        // name would be looked for among the Common entries and not be found, and a Base name must
        // carry no marker at all.
        if (state::tierOfName(entry.uniqueName) != tier)
            skin["name"].reject(fmt::format("does not carry the marker of tier {}", core::nameOf(tier)));
        // Zero is allowed here, as are equal ends in the range below: [10, 10] passes and [12, 10]
        // does not.
        if (entry.chanceFactorToWinWeapon < 0) skin["weight"].reject("is negative");
        if (bp[0] > bp[1]) skin["bp"].reject("runs backwards");
        tiersOfShape[{model, subModel}].insert(tier);
        // The move empties `entry`, so it comes after the checks that read its name and weight.
        perTier[static_cast<std::size_t>(tier)].allWeaponsForTheModel.push_back(std::move(entry));
    }
    // Tiers in which the model has no skin are left out, so no tier holds a model list without
    // entries.
    for (std::size_t tier = 0; tier < perTier.size(); ++tier) {
        if (!perTier[tier].allWeaponsForTheModel.empty())
            categoryLists(content.tiers[tier], category).push_back(std::move(perTier[tier]));
    }
}

void loadAttachables(const core::Data& file, CatalogueContent& content, const std::set<Shape>& shapes) {
    // A set of its own: combination names must differ from each other over all models, but may
    // equal a skin's or a sticker's name.
    std::set<std::string> names;
    for (const core::Data& model : file.items()) {
        WeaponAttachablesForModel forModel;
        forModel.modelOfWeapon = model["model"].as<WeaponModel>();
        forModel.subModelOfWeapon = model["subModel"].valueOr(SubWeaponModel::None);
        forModel.categoryOfWeapon = model["category"].as<WeaponCategory>();
        forModel.weaponModelName = std::string{core::nameOf(forModel.modelOfWeapon)};
        // The shapes come from skins that were read, so a weapon file with an empty skin list does
        // not count here.
        if (!shapes.contains({forModel.modelOfWeapon, forModel.subModelOfWeapon}))
            model["model"].reject("has no weapon file");
        bool hasPlain = false;
        for (const core::Data& entry : model["combinations"].items()) {
            WeaponAttachablesCombination combination;
            combination.uniqueNameOfAttachableCombination = entry["name"].as<std::string>();
            combination.displayNameOfAttachableCombination = entry["displayName"].as<std::string>();
            combination.chanceFactorToWin = entry["weight"].as<int>();
            combination.percentToDrop = entry["percentToDrop"].valueOr(0.0f);
            const std::vector<int> bp = pairOf(entry["bp"]);
            combination.bpMultiplier_from = bp[0];
            combination.bpMultiplier_to = bp[1];
            for (const core::Data& part : entry["parts"].optionalItems())
                combination.weaponsAttachablesDataList.push_back(loadPart(part));
            if (!names.insert(combination.uniqueNameOfAttachableCombination).second)
                entry["name"].reject("is used twice over all models");
            if (combination.chanceFactorToWin < 0) entry["weight"].reject("is negative");
            // One combination must have both no parts and a weight above zero; a plain one of
            // weight 0 does not count. It is tested before the move below empties `combination`.
            hasPlain |= combination.weaponsAttachablesDataList.empty() && combination.chanceFactorToWin > 0;
            forModel.weaponsAttachablesCombinationList.push_back(std::move(combination));
        }
        if (!hasPlain) model["combinations"].reject("needs a weighted combination without parts");
        content.attachables.push_back(std::move(forModel));
    }
}

} // namespace

// Grenades and equipment share one list, which also takes any value outside the enumeration.
std::vector<WeaponCategoryList>& categoryLists(AllWeaponsFromAllTiers& tier, WeaponCategory category) {
    switch (category) {
    case WeaponCategory::Melee: return tier.MeleeWeapons;
    case WeaponCategory::Pistol: return tier.PistolWeapons;
    case WeaponCategory::Heavy: return tier.HeavyWeapons;
    case WeaponCategory::SMG: return tier.SMGWeapons;
    case WeaponCategory::Assault: return tier.AssaultWeapons;
    case WeaponCategory::Snipers: return tier.SniperWeapons;
    case WeaponCategory::Grenade:
    case WeaponCategory::Equipment: return tier.EquipmentWeapons;
    }
    return tier.EquipmentWeapons;
}

// This order fixes the order of each tier's flat list. The pointers lead into `tier` and last only
// as long as it does.
std::array<const std::vector<WeaponCategoryList>*, 7> categoriesInOrder(const AllWeaponsFromAllTiers& tier) {
    return {&tier.MeleeWeapons,   &tier.PistolWeapons, &tier.HeavyWeapons,    &tier.SMGWeapons,
            &tier.AssaultWeapons, &tier.SniperWeapons, &tier.EquipmentWeapons};
}

CatalogueContent CatalogueContent::load(std::string_view folder) {
    CatalogueContent content;
    std::vector<core::Data> files;
    // Each file is kept for the soundness check at the end, so a file read any other way would not
    // count there. The lambda returns by value, so what a caller holds is no reference into
    // `files`, whose elements move when it grows.
    const auto open = [&](const std::string& path) { return files.emplace_back(core::Data::loadAsset(path)); };

    std::set<std::string> names;
    content.stickers = loadStickers(open(fmt::format("{}/stickers.json", folder)), names);

    // The kill feed shows the first silhouette for a kill by nothing it knows, so the list opens with a neutral one
    // whose names contain no weapon's name. The grenade has a model but no skins, so no file of its own.
    content.silhouettes.push_back({"", WeaponModel::None, SubWeaponModel::None, std::string{kNeutralSilhouette}});
    // Added by hand so that lookups by model find a display name and a silhouette for the grenade.
    content.silhouettes.push_back(
        {"Frag Grenade", WeaponModel::FragGrenade, SubWeaponModel::None, "silhouettes/FragGrenade.png"});

    // Filled over all weapon files, so the tiers of two files for the same model and kind are
    // joined.
    std::map<Shape, std::set<WeaponTier>> tiersOfShape;
    for (const std::string& path : core::listAssets(fmt::format("{}/weapons", folder)))
        loadModelFile(open(path), content, names, tiersOfShape);

    std::set<Shape> shapes;
    for (const auto& entry : tiersOfShape)
        shapes.insert(entry.first);
    const core::Data attachables = open(fmt::format("{}/attachables.json", folder));
    loadAttachables(attachables, content, shapes);

    // Checks over the whole catalogue are reported on the attachables' file, the last one read.
    const auto hasTier = [&](WeaponModel model, WeaponTier tier) {
        // Only the model is compared, not the knife kind, so an entry of any one knife is enough
        // for Melee.
        return std::ranges::any_of(
            tiersOfShape, [&](const auto& entry) { return entry.first.model == model && entry.second.contains(tier); });
    };
    for (const WeaponModel model : state::kChoosableModels) {
        if (!hasTier(model, WeaponTier::Base))
            attachables.reject(fmt::format("the catalogue has no Base entry for {}", core::nameOf(model)));
    }
    for (const WeaponModel model : kGuns) {
        if (!hasTier(model, WeaponTier::Common))
            attachables.reject(fmt::format("the catalogue has no Common entry for {}", core::nameOf(model)));
    }
    // One unsound file makes the whole content unsound. The content is returned either way, with
    // the result in `isSound`.
    content.isSound = std::ranges::all_of(files, [](const core::Data& file) { return file.isSound(); });
    return content;
}

} // namespace weapons
