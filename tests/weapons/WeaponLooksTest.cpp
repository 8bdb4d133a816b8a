#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "support/GameTest.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/GlobalDataForSkins.h"
#include "weapons/WeaponShapes.h"
#include "weapons/WeaponTextures.h"

namespace weapons {
namespace {

class WeaponLooksTest : public support::GameTest {
protected:
    AllWeaponsVisualData& catalogue() {
        EXPECT_TRUE(play("frames 2"));
        std::ignore = log.takeWarnings();
        return *AllWeaponsVisualData::Instance();
    }
};

// Every texture that the catalogue and the name-based tables name is painted from a recipe on first load, and each
// sprite a card or list shows has a picture too.
TEST_F(WeaponLooksTest, EveryTexturePathResolves) {
    const AllWeaponsVisualData& loaded = catalogue();
    render::TextureLibrary& textures = world().system<render::Graphics>().textures();
    std::vector<std::string> paths = WeaponTextures::cataloguePaths(loaded);
    int tablePaths = 0;
    for (const std::string_view tier : {"Basic", "Rare", "Epic", "Unique"})
        for (const auto& [weapon, list] : *GlobalDataForSkins::tableFor(tier))
            for (const std::string& path : list) {
                paths.push_back(path);
                ++tablePaths;
            }
    EXPECT_EQ(tablePaths, 188);
    for (const StickerData& sticker : loaded.allWeaponStickersDataList)
        paths.push_back(sticker.stickerSpriteImg);
    for (const std::string& path : paths)
        EXPECT_TRUE(textures.has(path)) << path;
    EXPECT_EQ(log.takeErrors(), std::vector<std::string>{});

    // A sample is really painted, at skin size.
    const render::TexturePtr skin =
        textures.load(AllWeaponsVisualData::generatedList(WeaponTier::Epic).front()->skinOfTheWeapon.PathToTextureImg);
    ASSERT_TRUE(skin);
    EXPECT_GT(skin->size().x, 64);
}

// The sticker places of each catalogue skin are the ones its model's mesh has, so that a sticker lies where the model
// keeps room for it. Base weapons take no stickers.
TEST_F(WeaponLooksTest, StickerPlacesMatchTheModels) {
    catalogue();
    std::string expected;
    for (const WeaponTier tier : {WeaponTier::Common, WeaponTier::Rare, WeaponTier::Epic, WeaponTier::Special}) {
        for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(tier)) {
            const WeaponShape* shape =
                WeaponShapes::get(WeaponShapes::fileOf(entry->modelOfTheWeapon, entry->subModelOfTheWeapon));
            ASSERT_TRUE(shape) << entry->uniqueName;
            const auto& places = shape->model.stickerPlaces;
            bool same = places.size() == entry->weaponStickersData.size();
            for (std::size_t index = 0; same && index < places.size(); ++index) {
                same = glm::all(glm::lessThan(
                           glm::abs(places[index].tiling - entry->weaponStickersData[index].stickerTilingOnWeapon),
                           core::Vec2{1e-2f})) &&
                       glm::all(glm::lessThan(
                           glm::abs(places[index].offset - entry->weaponStickersData[index].stickerOffsetOnWeapon),
                           core::Vec2{1e-3f}));
            }
            if (same) continue;
            std::string list;
            for (const model::StickerPlace& place : places)
                list += fmt::format("{}{{\"tiling\": [{:.3f}, {:.3f}], \"offset\": [{:.4f}, {:.4f}]}}",
                                    list.empty() ? "" : ", ", place.tiling.x, place.tiling.y, place.offset.x,
                                    place.offset.y);
            expected += fmt::format("{}|{}|[{}]\n", core::nameOf(entry->modelOfTheWeapon),
                                    core::nameOf(entry->subModelOfTheWeapon), list);
        }
    }
    EXPECT_EQ(expected, "");
}

} // namespace
} // namespace weapons

namespace weapons {
namespace {

// A skin name picks the table by its tier word and the entry by its number; one that cannot be applied gives no path,
// so the look stays as it was.
TEST(GlobalDataForSkins, SkinNamesGiveTheirPathOrNone) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"Glock_Rare_4", "Textures/WeaponSkins/Textures/Pistols/Glock/Glock_Skin_Rare_4"},
        {"Glock_Golden_9", "Textures/WeaponSkins/Textures/Pistols/Glock/Glock_Skin_Basic_1"},
        {"Magnum_Epic_2",
         "Textures/WeaponSkins/Textures/Pistols/Glock/Glock_Skin_Epic_2"}, // the object's weapon counts
        {"Glock_Epic_3", ""},
        {"Glock_Rare_x", ""},
        {"Glock_Rare", ""},
        {"Glock_Rare_0", ""},
    };
    for (const auto& [name, path] : cases)
        EXPECT_EQ(GlobalDataForSkins::pathOfSkinName("Glock", name), path) << name;
    EXPECT_EQ(GlobalDataForSkins::pathOfSkinName("Nothing", "Nothing_Basic_1"), "");
    EXPECT_EQ(GlobalDataForSkins::pathOfSkinName("AUG", "AUG_Basic_4"),
              "Textures/WeaponSkins/Textures/Assault/AUG/AUG_Skin_Basic_4");
}

} // namespace
} // namespace weapons
