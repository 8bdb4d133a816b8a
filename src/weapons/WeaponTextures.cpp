/*
 * Gives the texture library a painter for each path it can match to a recipe or design, and lists
 * the paths that the catalogue names. registerAll works in passes whose order matters: the skin
 * book first, then the catalogue's skins, then attachables still without a texture, and stickers
 * last. The skin and attachable passes leave a path alone if the library already has it, so the
 * earlier pass wins. Missing looks and designs are logged and skipped, and the rest still
 * registers.
 */
#include "weapons/WeaponTextures.h"

#include "platform/core/Data.h"
#include "platform/core/Log.h"
#include "platform/paint/SkinBook.h"
#include "platform/paint/SkinPainter.h"
#include "platform/paint/StickerBook.h"
#include "platform/render/TextureLibrary.h"
#include "weapons/AllWeaponsVisualData.h"

#include <filesystem>

namespace weapons {
namespace {

// The finish of the silencer's tube and the tracker's case: dark, lightly brushed steel.
const paint::SkinRecipe kAttachableFinish{.pattern = paint::Pattern::Solid,
                                          .palette = {core::Color::fromHex(0x2E3338), core::Color::fromHex(0x1E2226)},
                                          .seed = 77,
                                          .boldness = 0.1f,
                                          .wear = 0.3f};

constexpr std::string_view kStickerTextureSuffix = "_tex";

// A sticker covers a few centimetres of a gun, a tenth of its skin's width or less, so it needs far fewer texels than
// the sprite that the menus show large.
constexpr int kStickerOnWeaponSize = 128;

// Drops the folders and the last extension: "a/b/flame_tex.png" gives "flame_tex".
std::string stemOf(std::string_view path) { return std::filesystem::path{path}.stem().string(); }

// The silencer's tube and the tracker's case are a few centimetres of plain brushed metal.
constexpr int kAttachableFinishSize = 64;

void addSkin(render::TextureLibrary& textures, std::string path, paint::SkinRecipe recipe,
             int size = paint::kSkinSize) {
    textures.add(
        std::move(path), core::IVec2{size},
        [recipe = std::move(recipe)](render::Image& image) { paint::paintSkin(recipe, image); },
        render::Sampling{.hasMipLevels = true});
}

void addSticker(render::TextureLibrary& textures, std::string path, const paint::StickerDesign& design,
                int size = paint::kStickerSize) {
    // The painter takes a copy of the design, because the StickerBook it comes from is a local of
    // registerAll and is gone by the time a texture is first loaded.
    textures.add(
        std::move(path), core::IVec2{size}, [design](render::Image& image) { paint::paintSticker(design, image); },
        render::Sampling{.hasMipLevels = true});
}

core::StringMap<paint::SkinRecipe> readLooks() {
    core::StringMap<paint::SkinRecipe> looks;
    const core::Data data = core::Data::loadAsset("catalogue/looks.json");
    // A recipe that does not read is left out without a message here; it shows up in registerAll
    // as a missing look if a catalogue entry needs it.
    for (const auto& [name, recipe] : data.members())
        if (std::optional<paint::SkinRecipe> read = paint::readSkinRecipe(recipe))
            looks.emplace(name, std::move(*read));
    return looks;
}

template <class Visit>
void eachEntry(const AllWeaponsVisualData& catalogue, Visit&& visit) {
    // The order of the tiers counts: when entries share a texture path, registerAll paints it for
    // the first one visited, with that entry's model and kind in the seed.
    for (const AllWeaponsFromAllTiers* tier : {&catalogue.BaseWeapons, &catalogue.CommonWeapons, &catalogue.RareWeapons,
                                               &catalogue.EpicWeapons, &catalogue.SpecialWeapons})
        for (const std::vector<WeaponCategoryList>* category : categoriesInOrder(*tier))
            for (const WeaponCategoryList& model : *category)
                for (const WeaponVisualData& entry : model.allWeaponsForTheModel)
                    visit(entry);
}

} // namespace

std::vector<std::string> WeaponTextures::cataloguePaths(const AllWeaponsVisualData& catalogue) {
    std::vector<std::string> paths;
    eachEntry(catalogue, [&](const WeaponVisualData& entry) {
        paths.push_back(entry.skinOfTheWeapon.PathToTextureImg);
        for (const AttachableWithSkinData& attachable : entry.skinOfTheWeapon.attachablesSkinData)
            paths.push_back(attachable.attachTexturePath);
    });
    for (const WeaponAttachablesForModel& model : catalogue.weaponsAttachablesDataList)
        for (const WeaponAttachablesCombination& combination : model.weaponsAttachablesCombinationList)
            for (const WeaponAttachableData& data : combination.weaponsAttachablesDataList)
                paths.push_back(data.attachableDefaultTexturePath);
    for (const StickerData& sticker : catalogue.allWeaponStickersDataList)
        paths.push_back(sticker.PathToTextureImg);
    std::erase_if(paths, [](const std::string& path) { return path.empty(); });
    // std::unique removes only neighbouring duplicates, so the paths have to be sorted first.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void WeaponTextures::registerAll(render::TextureLibrary& textures, const AllWeaponsVisualData& catalogue) {
    paint::SkinBook skins;
    if (!skins.loadAll()) core::logError("some skin recipes under skins/ could not be read");
    for (const std::string& path : skins.paths())
        addSkin(textures, path, *skins.skinForPath(path));

    const core::StringMap<paint::SkinRecipe> looks = readLooks();
    eachEntry(catalogue, [&](const WeaponVisualData& entry) {
        const std::string& path = entry.skinOfTheWeapon.PathToTextureImg;
        const auto look = looks.find(stemOf(path));
        // This test comes before the one for a missing look, so a path that the skin book has
        // already filled is not reported for having no look of its own.
        if (path.empty() || textures.has(path)) return;
        if (look == looks.end()) {
            core::logError("catalogue/looks.json: no look \"{}\" for the skin of \"{}\"", stemOf(path),
                           entry.uniqueName);
            return;
        }
        // Works on a copy, so the shared look keeps its own seed. The model's name adds between 0
        // and 65535, and a knife kind adds its enum value times 7919 (a value of 2 adds 15838), so
        // that one look does not repeat the same pattern on different weapons.
        paint::SkinRecipe recipe = look->second;
        recipe.seed +=
            static_cast<std::uint32_t>(std::hash<std::string_view>{}(core::nameOf(entry.modelOfTheWeapon)) & 0xFFFF);
        if (entry.subModelOfTheWeapon != SubWeaponModel::None)
            recipe.seed += static_cast<std::uint32_t>(entry.subModelOfTheWeapon) * 7919u;
        addSkin(textures, path, std::move(recipe));
    });

    for (const std::string& path : cataloguePaths(catalogue))
        if (path.starts_with("attachables/") && !textures.has(path))
            addSkin(textures, path, kAttachableFinish, kAttachableFinishSize);

    paint::StickerBook stickers;
    if (!stickers.loadAll()) core::logError("some sticker designs under stickers/ could not be read");
    for (const std::string& path : stickers.paths())
        addSticker(textures, path, *stickers.designForPath(path));
    for (const StickerData& sticker : catalogue.allWeaponStickersDataList) {
        std::string name = stemOf(sticker.PathToTextureImg);
        // The design is named without the suffix: "flame_tex" loses its last four characters and
        // becomes "flame". A name without the suffix is looked up whole.
        if (name.ends_with(kStickerTextureSuffix)) name.resize(name.size() - kStickerTextureSuffix.size());
        const paint::StickerDesign* design = stickers.designForPath(paint::stickerPath(name));
        if (!design) {
            core::logError("stickers/{}.json: no design for the sticker \"{}\"", name, sticker.uniqueNameOfSticker);
            continue;
        }
        // One design serves two paths: a 128-texel texture for the gun and, when the sticker names
        // a sprite, a picture of the default size for the menus.
        addSticker(textures, sticker.PathToTextureImg, *design, kStickerOnWeaponSize);
        if (!sticker.stickerSpriteImg.empty()) addSticker(textures, sticker.stickerSpriteImg, *design);
    }
}

} // namespace weapons
