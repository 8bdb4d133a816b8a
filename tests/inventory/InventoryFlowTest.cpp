// The weapons page in the real game: choosing a weapon and dressing it with a sticker lasts across a restart and comes
// to hand in a match, with the battle points that its card promised, and the sticker shows on the editor's 3D weapon;
// and the faults that the page mends stay mended.
#include "inventory/EditWeaponMenuController.h"
#include "inventory/InventoryRules.h"
#include "inventory/ShowWeaponsMenu.h"
#include "inventory/StickerCardController_EditWeaponMenu.h"
#include "inventory/WeaponCardButtonController.h"
#include "inventory/WeaponToolTipHolderController.h"
#include "inventory/WeaponsMenuController.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/FirstLaunch.h"
#include "state/GlobalVars.h"
#include "state/Scrambler.h"
#include "support/GameTest.h"
#include "support/Sparring.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/CreateVisualWeaponFromData.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponDressing.h"
#include "weapons/WeaponPictures.h"
#include "weapons/WeaponsOwnedData.h"

#include <stb_image.h>

#include <filesystem>

namespace {

using state::GlobalVars;
using weapons::WeaponGenerated;
using weapons::WeaponModel;
using weapons::WeaponTier;

constexpr std::string_view kToMainMenu = rewards_tests::kFirstLaunchToTheMainMenu;

// From the main menu to the Weapons page filtered to the AK-47s.
constexpr std::string_view kToTheAk47s = R"(tap WEAPONS
wait 1
tap Assault
wait 1
tap "AK-47"
wait 1
)";

class InventoryGame : public support::GameTest {
protected:
    // A Rare AK47 the player won at level 3, and two stickers of the kind listed first (the newest) unless the player
    // is to keep a new player's stock.
    void giveCollection(bool stickers = true, std::string attachables = {}) {
        const auto& rare = weapons::AllWeaponsVisualData::generatedList(WeaponTier::Rare);
        const auto found = std::ranges::find_if(
            rare, [](const weapons::WeaponVisualData* entry) { return entry->modelOfTheWeapon == WeaponModel::AK47; });
        ASSERT_NE(found, rare.end());
        skin = (*found)->displayName;
        WeaponGenerated weapon;
        weapon.uniqueName = (*found)->uniqueName;
        weapon.addBP_Multiplier = 1.5f;
        weapon.playerLvlWhenWeaponWon = 3;
        weapon.killsMade = 7;
        weapon.attachablesOfWeaponUniqueName = std::move(attachables);
        // The stock is saved first: a save writes the owned weapons from the store as it stands.
        sticker = weapons::AllWeaponsVisualData::Instance()->stickerCount() - 1;
        if (stickers) GlobalVars.addStickers({sticker, sticker});
        GlobalVars.allWeaponsOwnedURL = {
            weapons::ReturnWeaponURLforCurrentWeapon::generateURLfromWeaponGeneratedData(weapon)};
        GlobalVars.rareWeaponsNum = state::scrambledCount<state::Kriptirane>(1);
        weapons::WeaponsOwnedData::Instance()->loadAllWeaponsOwned();
        GlobalVars.SaveGameData();
    }

    static int ownedAK47() {
        const auto& list = weapons::WeaponsOwnedData::Instance()->weaponsOwnedList;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].modelOfWeapon == WeaponModel::AK47 && list[i].tierOfWeapon == WeaponTier::Rare)
                return static_cast<int>(i);
        return -1;
    }

    static inventory::EditWeaponMenuController* editMenu() {
        auto* list = inventory::ShowWeaponsMenu::Instance();
        return list && list->ToolTipHolderInst ? list->ToolTipHolderInst->EditWeaponMenuControllerInst.get() : nullptr;
    }

    static std::optional<int> stickersOwned(int sticker) {
        return state::readScrambledCount<state::Kriptirane>(
            GlobalVars.stickersOwnedList[static_cast<std::size_t>(sticker)]);
    }

    // The pixels of a shot within the preview's view, as rows of RGB from the top.
    std::vector<unsigned char> previewPixels(const std::filesystem::path& shot) {
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
        if (!pixels) return {};
        const scene::Object* view = world().findByName("Camera");
        const core::Rect area = view ? view->get<ui::RectTransform>()->screenBounds() : core::Rect{};
        std::vector<unsigned char> kept;
        for (int y = height - static_cast<int>(area.max.y); y < height - static_cast<int>(area.min.y); ++y)
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
                for (int c = 0; c < 3; ++c)
                    kept.push_back(pixels[(static_cast<std::size_t>(y) * width + x) * 3 + c]);
        stbi_image_free(pixels);
        return kept;
    }

    std::string skin;
    int sticker = 0;
};

TEST_F(InventoryGame, AChosenWeaponWithAStickerIsTheSameAfterARestart) {
    ASSERT_TRUE(play(kToMainMenu));
    giveCollection();
    const std::optional<int> stock = stickersOwned(sticker);
    ASSERT_TRUE(stock && *stock >= 2);
    ASSERT_TRUE(play(kToTheAk47s));
    ASSERT_TRUE(play(fmt::format(R"(
expect text "{0}"
tap "{0}"
wait 0.5
tap "Select Weapon"
wait 1
tap "{0}"
wait 0.5
tap "Edit Weapon"
wait 1
expect text "Stickers Collection:"
tap Sticker{1}
wait 0.2
expect text "New: "
tap "Put Sticker"
wait 0.5
expect text "SUCCESSFULLY PLACED"
expect texts fit
)",
                                 skin, sticker)));
    const int index = ownedAK47();
    ASSERT_GE(index, 0);
    const WeaponGenerated& dressed =
        weapons::WeaponsOwnedData::Instance()->weaponsOwnedList[static_cast<std::size_t>(index)];
    const std::string promised = inventory::battlePointsText(inventory::practiceBattlePoints(dressed));
    EXPECT_EQ(stickersOwned(sticker), *stock - 1) << "the sticker is taken from the stock";

    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 0.5"));
    ASSERT_EQ(ownedAK47(), index);
    const WeaponGenerated& loaded =
        weapons::WeaponsOwnedData::Instance()->weaponsOwnedList[static_cast<std::size_t>(index)];
    EXPECT_TRUE(loaded.selected);
    EXPECT_EQ(GlobalVars.weaponsChoosedToPlayWith[WeaponModel::AK47], index);
    ASSERT_EQ(loaded.stickersOnWeapon.size(), 1u);
    EXPECT_EQ(loaded.stickersOnWeapon[0], core::Vec2(0, sticker));
    EXPECT_EQ(loaded.killsMade, 7);
    EXPECT_EQ(stickersOwned(sticker), *stock - 1);
    // The record that a match equips for the AK47's slot is the chosen one, sticker and all.
    using weapons::ReturnWeaponURLforCurrentWeapon;
    int slot = 0;
    for (int i = 1; i <= 23 && !slot; ++i)
        if (ReturnWeaponURLforCurrentWeapon::returnWeaponModelFromIndex(i) == WeaponModel::AK47) slot = i;
    ASSERT_NE(slot, 0);
    EXPECT_EQ(ReturnWeaponURLforCurrentWeapon::returnWeaponURLfromIndex(slot), loaded.weaponURL);

    // A kill in a hard practice match earns what the card promised.
    GlobalVars.isSinglePlayer = true;
    GlobalVars.difficultyChoosed = 3;
    GlobalVars.trippleSinglePlayerExperience = false;
    const float earned = GlobalVars.calculateBattlePoints(
        loaded.addBP_Multiplier, loaded.playerLvlWhenWeaponWon,
        weapons::dressing::stickerBonus(loaded.stickersOnWeapon, inventory::stickerPlacesOf(loaded)));
    EXPECT_EQ(inventory::battlePointsText(earned), promised);

    // The preview after the restart wears the sticker.
    ASSERT_TRUE(play("tap WEAPONS\nwait 1"));
    inventory::EditWeaponMenuController* menu = editMenu();
    ASSERT_NE(menu, nullptr);
    menu->showWeaponFromWeaponsOwned(index);
    ASSERT_TRUE(play("wait 0.5"));
    ASSERT_TRUE(menu->weapon3D);
    ASSERT_TRUE(menu->weapon3D->weaponGeneratedCurrent);
    EXPECT_EQ(menu->weapon3D->weaponGeneratedCurrent->stickersOnWeapon, loaded.stickersOnWeapon);
    EXPECT_EQ(menu->weapon3D->weaponGeneratedCurrent->uniqueName, loaded.uniqueName);

    // Bought in a match, the AK47 comes to hand in its skin with its sticker, and a kill with it earns what the card
    // promised. The training map's fight starts at once, with money enough for any gun.
    ASSERT_TRUE(play(R"(tap Close
wait 0.5
tap PLAY
wait 1
down 1 1120 664
up 1
until text "NEXT" 30
wait 1
tap BuyButton
wait 0.5
tap RiflesTab
wait 0.3
tap "AK-47"
wait 1.5
key B down
key B up
wait 0.5)"));
    const weapons::CreateVisualWeaponFromData* inHand = nullptr;
    for (auto* dresser : world().findAll<weapons::CreateVisualWeaponFromData>())
        if (dresser->modelOfWeapon == WeaponModel::AK47) inHand = dresser;
    ASSERT_NE(inHand, nullptr) << "the AK47 is in the player's hands";
    EXPECT_TRUE(inHand->isWeaponOwned);
    EXPECT_EQ(inHand->indexInWeaponsOwnedArr, index);
    EXPECT_EQ(inHand->listOfStickersOnWeapon, loaded.stickersOnWeapon);
    EXPECT_NE(inHand->TexturePath, inHand->BaseTexturePath) << "the skin, not the base look";

    support::Sparring target;
    ASSERT_TRUE(target.take(world(), "Team2"));
    const float pointsBefore = GlobalVars.battlePointsEarnedCurrentGame();
    for (int shot = 0; shot < 30 && !target.isDead(); ++shot) {
        target.standBeforeThePlayer();
        ASSERT_TRUE(play("wait 0.1\ndown 3 885 433\nwait 0.05\nup 3\nwait 0.1"));
    }
    ASSERT_TRUE(target.isDead());
    EXPECT_EQ(inventory::battlePointsText(GlobalVars.battlePointsEarnedCurrentGame() - pointsBefore), promised)
        << "the match's battle points, paid at its end";
}

// A new player's sticker stock reads right the first time that the editor opens, not only after a placement.
TEST_F(InventoryGame, TheStickerEditorShowsTheStockOfEachStickerWhenItFirstOpens) {
    ASSERT_TRUE(play(kToMainMenu));
    giveCollection(false);
    ASSERT_TRUE(play(kToTheAk47s));
    ASSERT_TRUE(play(fmt::format(R"(
tap "{0}"
wait 0.5
tap "Edit Weapon"
wait 1
expect text "Stickers Collection:"
)",
                                 skin)));
    const int stickers = weapons::AllWeaponsVisualData::Instance()->stickerCount();
    ASSERT_GT(stickers, 1);
    std::vector<std::string> shown;
    for (int number = 0; number < stickers; ++number) {
        const scene::Object* card = world().findByName(fmt::format("Sticker{}", number));
        ASSERT_NE(card, nullptr);
        shown.push_back(card->get<inventory::StickerCardController_EditWeaponMenu>()->stickerNumber->text());
    }
    for (int number = 0; number < stickers; ++number) {
        const bool owned = GlobalVars.checkIsThereSticker(number);
        EXPECT_EQ(shown[static_cast<std::size_t>(number)], std::to_string(stickersOwned(number).value_or(-1)));
        EXPECT_EQ(owned, shown[static_cast<std::size_t>(number)] != "0") << "sticker " << number;
    }
}

// The tooltip's arrow stands on the panel's side toward the touched card, level with the card's middle, on either half
// of the screen.
TEST_F(InventoryGame, TheTooltipsArrowPointsAtTheTouchedCard) {
    ASSERT_TRUE(play(kToMainMenu));
    ASSERT_TRUE(play("tap WEAPONS\nwait 1"));
    for (const std::string_view weapon : {"Deagle", "Tec9", "Mac10"}) {
        ASSERT_TRUE(play(fmt::format("tap \"{}\"\nwait 1", weapon)));
        const scene::Object* label = nullptr;
        for (const ui::Text* text : world().findAll<ui::Text>())
            if (text->object().isActive() && text->text() == weapon) label = &text->object();
        ASSERT_NE(label, nullptr);
        const scene::Object* card = label;
        while (card && !card->get<inventory::WeaponCardButtonController>())
            card = card->parent();
        ASSERT_NE(card, nullptr);
        const core::Rect cardBounds = card->get<ui::RectTransform>()->screenBounds();
        const bool cardOnLeft = cardBounds.centre().x < 640;
        const scene::Object* arrow = world().findByName(cardOnLeft ? "ArrowOnLeft" : "ArrowOnRight");
        const scene::Object* other = world().findByName(cardOnLeft ? "ArrowOnRight" : "ArrowOnLeft");
        ASSERT_NE(arrow, nullptr) << weapon;
        ASSERT_TRUE(arrow->isActive()) << weapon;
        EXPECT_FALSE(other && other->isActive()) << weapon;
        const core::Rect arrowBounds = arrow->get<ui::RectTransform>()->screenBounds();
        EXPECT_NEAR(arrowBounds.centre().y, cardBounds.centre().y, 2) << weapon;
        if (cardOnLeft)
            EXPECT_GE(arrowBounds.min.x, cardBounds.max.x) << weapon;
        else
            EXPECT_LE(arrowBounds.max.x, cardBounds.min.x) << weapon;
        ASSERT_TRUE(play("tap CloseToolTip\nwait 0.5"));
    }
}

// The catalogue popup shows the outline of the model whose skins it lists, and a model's own after another's.
TEST_F(InventoryGame, TheCataloguePopupShowsTheModelsSilhouette) {
    ASSERT_TRUE(play(kToMainMenu));
    for (const auto& [card, model] : {std::pair{"Glock", WeaponModel::Glock}, std::pair{"Mac10", WeaponModel::Mac10}}) {
        ASSERT_TRUE(
            play(fmt::format("tap WEAPONS\nwait 1\ntap \"{}\"\nwait 0.5\ntap \"Weapon Catalog\"\nwait 1", card)));
        const scene::Object* silhouette = world().findByName("Silhouette");
        ASSERT_NE(silhouette, nullptr);
        ASSERT_TRUE(silhouette->isActive());
        const auto* image = silhouette->get<ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite().texture, weapons::WeaponPictures::silhouette(model).texture) << card;
        ASSERT_TRUE(image->sprite()) << card;
        ASSERT_TRUE(play("tap Close\nwait 1"));
    }
}

// A card marks a weapon that carries attachables, as it marks one with stickers.
TEST_F(InventoryGame, ACardMarksAWeaponThatCarriesAttachables) {
    ASSERT_TRUE(play(kToMainMenu));
    std::string combination;
    for (const auto& entry : weapons::AllWeaponsVisualData::Instance()->weaponsAttachablesDataList)
        if (entry.modelOfWeapon == WeaponModel::AK47 && !entry.weaponsAttachablesCombinationList.empty())
            combination = entry.weaponsAttachablesCombinationList.front().uniqueNameOfAttachableCombination;
    ASSERT_FALSE(combination.empty());
    giveCollection(false, combination);
    ASSERT_TRUE(play(kToTheAk47s));
    int marked = 0, cards = 0;
    for (const inventory::WeaponCardButtonController* card : world().findAll<inventory::WeaponCardButtonController>()) {
        if (!card->object().isActive() || !card->weapon()) continue;
        ++cards;
        const scene::Object* mark = card->object().findDescendant("HasAttachables");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isActive(), !card->weapon()->attachablesOfWeaponUniqueName.empty());
        marked += mark->isActive() ? 1 : 0;
    }
    EXPECT_EQ(cards, 2) << "the base AK47 and the one won";
    EXPECT_EQ(marked, 1);
}

// The sticker is chosen and put on the first place by taps; the preview, untouched between the two pictures, now
// shows it.
TEST_F(InventoryGame, APlacedStickerShowsOnTheTurningWeapon) {
    ASSERT_TRUE(play(kToMainMenu));
    giveCollection();
    const std::filesystem::path bare = folder.path() / "bare.png", dressed = folder.path() / "dressed.png";
    ASSERT_TRUE(play(kToTheAk47s));
    ASSERT_TRUE(play(fmt::format(R"(
tap "{0}"
wait 0.5
tap "Edit Weapon"
wait 1
shot {2}
tap Sticker{1}
wait 0.2
tap "Put Sticker"
wait 0.5
expect text "SUCCESSFULLY PLACED"
wait 1.5
shot {3}
)",
                                 skin, sticker, bare.string(), dressed.string())));
    if (!std::filesystem::exists(bare)) GTEST_SKIP() << "No drawing context";
    const std::vector<unsigned char> before = previewPixels(bare), after = previewPixels(dressed);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); i += 3)
        changed += std::abs(before[i] - after[i]) + std::abs(before[i + 1] - after[i + 1]) +
                       std::abs(before[i + 2] - after[i + 2]) >
                   24;
    // The sticker covers a few hundred pixels of the receiver at this size.
    EXPECT_GT(changed, 100) << "the sticker does not show on the weapon";
}

} // namespace
