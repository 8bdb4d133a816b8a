/*
 * Checks the weapon catalogue the game has loaded and the code that depends on it: readable names,
 * the kill feed's silhouettes and the text records of weapons. Each test calls catalogue() before
 * it uses the shared instance, because the static lookups and the record functions work from that
 * loaded data. The record tests go both ways, writing a weapon as text and reading the text back.
 */
#include "match/FragsGUI.h"
#include "platform/render/Graphics.h"
#include "state/GlobalVars.h"
#include "state/Scrambler.h"
#include "support/GameTest.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponURL.h"

#include <set>

namespace weapons {
namespace {

class CatalogueTest : public support::GameTest {
protected:
    // Runs two frames so that the shared instance is there, then drops the warnings logged up to
    // that point. It uses EXPECT because ASSERT can't be used in a function that returns a value.
    AllWeaponsVisualData& catalogue() {
        EXPECT_TRUE(play("frames 2"));
        std::ignore = log.takeWarnings();
        return *AllWeaponsVisualData::Instance();
    }
};

// Every file loads without a fault, and every name that one file gives another exists.
TEST_F(CatalogueTest, EveryFileLoadsAndEveryReferenceResolves) {
    // A load of its own, apart from the game's, which gives the isSound flag; the counts below
    // come from the game's catalogue.
    const CatalogueContent content = CatalogueContent::load();
    EXPECT_TRUE(content.isSound);
    AllWeaponsVisualData& loaded = catalogue();

    std::map<WeaponTier, int> perTier;
    // A shape is a model together with its sub-model, so each kind of knife counts separately.
    std::map<std::pair<WeaponModel, SubWeaponModel>, int> perShape;
    for (const WeaponTier tier : {WeaponTier::Common, WeaponTier::Rare, WeaponTier::Epic, WeaponTier::Special}) {
        for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(tier)) {
            ++perTier[tier];
            ++perShape[{entry->modelOfTheWeapon, entry->subModelOfTheWeapon}];
            // A model can draw four sticker layers, so an entry may not offer more places than
            // that.
            EXPECT_LE(entry->weaponStickersData.size(), 4u);
        }
    }
    int skins = 0;
    for (const auto& [tier, count] : perTier) {
        EXPECT_GE(count, 15) << core::nameOf(tier);
        skins += count;
    }
    // Stricter than the check per tier: four tiers of 15 would give just 60.
    EXPECT_GE(skins, 120);
    EXPECT_EQ(perShape.size(), 25u);
    for (const auto& [shape, count] : perShape)
        EXPECT_GE(count, 3) << core::nameOf(shape.first);
    // Base is left out of the counts above; its entries must have no sticker places.
    for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(WeaponTier::Base))
        EXPECT_TRUE(entry->weaponStickersData.empty()) << entry->uniqueName;
    for (const auto& [model, name] : state::GlobalVars.weaponsChoosedToPlayWithDefault)
        EXPECT_NE(AllWeaponsVisualData::find(name), nullptr) << name;
    EXPECT_EQ(loaded.allWeaponStickersDataList.size(), 24u);

    // Several combination lists may share a shape; the set keeps one of each, and each must have a
    // skin in the tiers counted above.
    std::set<std::pair<WeaponModel, SubWeaponModel>> shapesWithCombinations;
    for (const WeaponAttachablesForModel& model : loaded.weaponsAttachablesDataList)
        shapesWithCombinations.insert({model.modelOfWeapon, model.subModelOfWeapon});
    for (const auto& shape : shapesWithCombinations)
        EXPECT_TRUE(perShape.contains(shape));
}

// Players read a model's catalogue name; records keep the id. A knife is named by its kind, by either road, and an id
// that the catalogue lacks shows as it is.
TEST_F(CatalogueTest, EveryModelAndKnifeIsShownByItsReadableName) {
    AllWeaponsVisualData& loaded = catalogue();
    std::set<std::string> shown;
    for (const WeaponModelAndSiluetteSprite& model : loaded.weaponsAndSiluettesList) {
        if (model.displayName.empty()) continue; // The outline of no weapon.
        const std::string name = AllWeaponsVisualData::shownNameOf(model.modelOfWeapon, model.subModelOfWeapon);
        EXPECT_EQ(name, model.displayName);
        // An underscore would mean that a raw id such as T_Hands is shown instead of a readable
        // name.
        EXPECT_EQ(name.find('_'), std::string::npos) << name;
        // insert gives false for a name already in the set, so two models that read alike fail
        // here.
        EXPECT_TRUE(shown.insert(name).second) << "two models read " << name;
    }
    EXPECT_GE(shown.size(), 25u);

    // Ids as records hold them, beside what players read. "Knife" and "None" come back unchanged.
    const std::vector<std::pair<std::string_view, std::string_view>> byId{
        {"Bajonett", "Bayonet"}, {"M3Super90", "M3 Super 90"},
        {"T_Hands", "T Gloves"}, {"FrenchAssault", "French Assault"},
        {"Knife", "Knife"},      {"FragGrenade", "Frag Grenade"},
        {"Suicide", "Suicide"},  {"None", "None"}};
    for (const auto& [id, name] : byId)
        EXPECT_EQ(AllWeaponsVisualData::shownNameOf(id), name) << id;
    // The lookup by model needs the kind to name a knife; without one it gives plain "Melee".
    EXPECT_EQ(AllWeaponsVisualData::shownNameOf(WeaponModel::Melee, SubWeaponModel::PushKnives), "Push Knives");
    EXPECT_EQ(AllWeaponsVisualData::shownNameOf(WeaponModel::Melee), "Melee");
    EXPECT_EQ(AllWeaponsVisualData::shownNameOf(WeaponModel::Suicide), "Suicide");
}

// The kill feed draws a kill's weapon as the catalogue's silhouette of the name the kill's text holds, and a text that
// names no weapon as the list's first, neutral outline. A knife is drawn as the kind the player carries, by default the
// bayonet.
TEST_F(CatalogueTest, TheKillFeedFindsTheSilhouetteOfTheNamedWeapon) {
    AllWeaponsVisualData& loaded = catalogue();
    // Gives an empty text when the catalogue has no such entry. The loop below refuses an empty
    // expectation, so a missing silhouette can't pass by matching another empty text.
    const auto silhouetteOf = [&](WeaponModel model, SubWeaponModel kind) {
        for (const WeaponModelAndSiluetteSprite& entry : loaded.weaponsAndSiluettesList)
            if (entry.modelOfWeapon == model && entry.subModelOfWeapon == kind) return entry.spriteOfModel;
        return std::string{};
    };
    ASSERT_FALSE(loaded.weaponsAndSiluettesList.empty());
    // The written text need not equal the model's name: "SilencedM4A1" takes the M4A1's outline
    // and "Grenade" the frag grenade's. "Rock" names no weapon and falls back to the first entry.
    const std::vector<std::pair<std::string_view, std::string>> byText{
        {"AK47", silhouetteOf(WeaponModel::AK47, SubWeaponModel::None)},
        {"SilencedM4A1", silhouetteOf(WeaponModel::M4A1, SubWeaponModel::None)},
        {"Grenade", silhouetteOf(WeaponModel::FragGrenade, SubWeaponModel::None)},
        {"Knife", silhouetteOf(WeaponModel::Melee, SubWeaponModel::Bajonett)},
        {"Karambit", silhouetteOf(WeaponModel::Melee, SubWeaponModel::Karambit)},
        {"Rock", loaded.weaponsAndSiluettesList.front().spriteOfModel}};
    render::Graphics* graphics = world().findSystem<render::Graphics>();
    for (const auto& [written, expected] : byText) {
        // Two steps as in the feed: the text gives a weapon name, and the name gives the sprite.
        const std::string found = ::match::FragsGUI::findGunSprite(::match::FragsGUI::findWeaponName(written));
        EXPECT_FALSE(expected.empty()) << written;
        EXPECT_EQ(found, expected) << written;
        // The texture itself is checked only where the world has a graphics system.
        if (graphics) {
            EXPECT_TRUE(graphics->textures().has(found)) << found;
        }
    }
}

TEST_F(CatalogueTest, ARecordWritesItsPartsInOrderAndReadsBack) {
    catalogue();
    WeaponGenerated weapon;
    weapon.uniqueName = "AK47_R_CopperWire";
    // Each pair is a place and a sticker number, written as "place.number": {0, 5} becomes "0.5".
    weapon.stickersOnWeapon = {{0, 5}, {2, 1}};
    weapon.addBP_Multiplier = 1.3f;
    weapon.playerLvlWhenWeaponWon = 4;
    weapon.selected = true;
    const std::string text = ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(weapon);
    const std::vector<std::string_view> parts = core::split(text, "()");
    // Split at "()", the record has the name first, then one part for each sticker, the multiplier
    // in part 3 and the selected mark last.
    ASSERT_EQ(parts.size(), 6u);
    // substr(6) skips "stick=", as the value after the equals sign is stored scrambled and has to
    // be turned back before it is compared.
    EXPECT_EQ(state::KriptiraneShort::dekriptirai(parts[1].substr(6)), "0.5");
    EXPECT_EQ(state::KriptiraneShort::dekriptirai(parts[2].substr(6)), "2.1");
    EXPECT_EQ(state::KriptiraneShort::dekriptirai(parts[3].substr(3)), "1.3");
    EXPECT_EQ(parts[5], "selected");

    // Set after the six parts were counted, so that count is for a record without this kill.
    weapon.killsMade = 1;
    // The extra separators in front and behind must not disturb the reading.
    const std::optional<ReadWeapon> read =
        readWeaponURL("()" + ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(weapon) + "()()");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->isCatalogued);
    EXPECT_EQ(read->weapon.modelOfWeapon, WeaponModel::AK47);
    EXPECT_EQ(read->weapon.tierOfWeapon, WeaponTier::Rare);
    EXPECT_EQ(read->weapon.killsMade, 1);
    EXPECT_TRUE(read->weapon.selected);
    EXPECT_FLOAT_EQ(read->weapon.addBP_Multiplier, 1.3f);

    // A bad sticker is left out and the rest is kept; a name without a marker is a Base one.
    const std::optional<ReadWeapon> damaged =
        readWeaponURL(namePart("Glock_Base_1") + "()stick=" + state::KriptiraneShort::kriptirai("x.") + "()lvlPl=zz");
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(damaged->weapon.stickersOnWeapon.empty());
    EXPECT_EQ(damaged->weapon.modelOfWeapon, WeaponModel::Glock);
    // "zz" is no number, and the level reads as 1.
    EXPECT_EQ(damaged->weapon.playerLvlWhenWeaponWon, 1);
    // Separators alone hold no name, so there is no weapon to return.
    EXPECT_FALSE(readWeaponURL("()()"));
}

TEST_F(CatalogueTest, ABotsGunIsAFreshCommonWeaponOfItsModel) {
    catalogue();
    // The function gives text, not a weapon, so the test reads it back to see the model, tier and
    // multiplier.
    const std::string text = ReturnWeaponURLforCurrentWeapon::generateWeaponURLfromWeaponModel(WeaponModel::Deagle);
    const std::optional<ReadWeapon> read = readWeaponURL(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->weapon.modelOfWeapon, WeaponModel::Deagle);
    EXPECT_EQ(read->weapon.tierOfWeapon, WeaponTier::Common);
    // A range is checked, not one value: a fresh Common weapon's multiplier lies from 0.5 to 1.
    EXPECT_GE(read->weapon.addBP_Multiplier, 0.5f);
    EXPECT_LE(read->weapon.addBP_Multiplier, 1.0f);
    // The bomb gets an empty text instead of a record.
    EXPECT_EQ(ReturnWeaponURLforCurrentWeapon::generateWeaponURLfromWeaponModel(WeaponModel::C4_Bomb), "");
}

} // namespace
} // namespace weapons
