// The rules of the weapons page and the faults that it mends, on the real game's catalogue.
#include "inventory/EditWeaponMenuController.h"
#include "inventory/InventoryRules.h"
#include "inventory/ShowWeaponsMenu.h"
#include "inventory/WeaponCardButtonController.h"
#include "inventory/WeaponToolTipHolderController.h"
#include "inventory/WeaponsMenuController.h"
#include "menus/QuestionPopUpController.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponsOwnedData.h"

namespace {

using state::GlobalVars;
using weapons::SubWeaponModel;
using weapons::WeaponCategory;
using weapons::WeaponGenerated;
using weapons::WeaponModel;
using weapons::WeaponTier;

// Checks the filter and battle point rules on hand-made weapons, and the weapons page with its
// tooltip and edit menu inside the running game. The filter test stands alone; the others share a
// fixture that plays from the splash screen to the weapons page and keeps pointers to its card
// list and edit menu. Several tests first put a weapon at the front of the shared owned list,
// which makes it index 0 for the edit menu. They then call the controllers directly or play taps,
// and read the outcome from controller fields, shown texts and that same list.
WeaponGenerated weaponOf(WeaponCategory category, WeaponModel model, SubWeaponModel kind = SubWeaponModel::None) {
    WeaponGenerated weapon;
    weapon.categoryOfWeapon = category;
    weapon.modelOfWeapon = model;
    weapon.subModelOfWeapon = kind;
    return weapon;
}

TEST(InventoryFilter, TabsAndModelFiltersLetThroughWhatTheyName) {
    // The title must be spelled as in kModelFilters, because the entry that find returns is turned
    // into a filter at once.
    const auto filterNamed = [](std::string_view title) {
        return inventory::modelFilter(
            *std::ranges::find(inventory::kModelFilters, title, &inventory::ModelFilter::title));
    };
    const WeaponGenerated karambit = weaponOf(WeaponCategory::Melee, WeaponModel::Melee, SubWeaponModel::Karambit);
    const WeaponGenerated bajonett = weaponOf(WeaponCategory::Melee, WeaponModel::Melee, SubWeaponModel::Bajonett);
    const WeaponGenerated famas = weaponOf(WeaponCategory::Assault, WeaponModel::FrenchAssault);
    const WeaponGenerated grenade = weaponOf(WeaponCategory::Grenade, WeaponModel::FragGrenade);
    const WeaponGenerated hands = weaponOf(WeaponCategory::Equipment, WeaponModel::CT_Hands);
    // The weapon is held by reference, so the weapons above must outlive the table of cases.
    struct Case {
        inventory::WeaponFilter filter;
        const WeaponGenerated& weapon;
        bool passes;
    };
    // Tab 0 lets melee and hands through but no grenade, so it is not simply a tab for everything.
    // The two knives share category and model and differ only in the sub model, which is what the
    // Karambit filter has to tell apart.
    const std::vector<Case> cases{
        {inventory::categoryTabFilter(0), karambit, true},
        {inventory::categoryTabFilter(0), grenade, false},
        {inventory::categoryTabFilter(0), hands, true},
        {inventory::categoryTabFilter(1), bajonett, true},
        {filterNamed("Karambit"), karambit, true},
        {filterNamed("Karambit"), bajonett, false},
        {filterNamed("Famas"), famas, true},
        {filterNamed("AK47"), famas, false},
        {inventory::categoryTabFilter(5), famas, true},
        {inventory::categoryTabFilter(7), hands, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(inventory::passesFilter(cases[i].weapon, cases[i].filter), cases[i].passes) << i;
    // An exact count: adding or removing a model filter means changing this number too.
    EXPECT_EQ(inventory::kModelFilters.size(), 25u);
}

class InventoryMends : public support::GameTest {
protected:
    void SetUp() override {
        // Walks the same screens as a player, since the page exists only once the game has reached
        // it. A failed step is fatal here, and GoogleTest then skips the test body, so no test
        // runs with null pointers.
        ASSERT_TRUE(
            play("until scene SplashScreenMenu 3\nuntil text \"English\" 7\ntap English\nuntil scene MainMenu 3\n"
                 "wait 1\ntap Collect\nwait 3\ntap Close\nwait 0.5\ntap WEAPONS\nwait 1"));
        list = inventory::ShowWeaponsMenu::Instance();
        ASSERT_NE(list, nullptr);
        // A borrowed pointer: the tooltip holder keeps its own handle to the edit menu, and the
        // fixture must not delete it.
        menu = list->ToolTipHolderInst->EditWeaponMenuControllerInst.get();
        ASSERT_NE(menu, nullptr);
    }

    // A Common weapon of the model, owned, at the front of the list.
    int ownCommon(WeaponModel model) {
        // This is the game's own list, not a copy. Cards already on the page do not follow the
        // change until the list is refreshed.
        auto& owned = weapons::WeaponsOwnedData::Instance()->weaponsOwnedList;
        for (const weapons::WeaponVisualData* entry : weapons::AllWeaponsVisualData::generatedList(WeaponTier::Common))
            if (entry->modelOfTheWeapon == model) {
                WeaponGenerated weapon = weaponOf(entry->categoryOfWeapon, model);
                weapon.uniqueName = entry->uniqueName;
                weapon.tierOfWeapon = WeaponTier::Common;
                // Multiplier and level are set by hand, so the points do not depend on how a
                // weapon is won.
                weapon.addBP_Multiplier = 1.5f;
                weapon.playerLvlWhenWeaponWon = 2;
                // Inserting at the front moves every other weapon up by one index, so positions
                // and iterators taken before this call no longer fit.
                owned.insert(owned.begin(), weapon);
                return 0;
            }
        // The catalogue has no Common weapon of this model. Callers assert 0 before they use index
        // 0, or they would test some other weapon.
        return -1;
    }

    // Inactive children are searched too, so a card is found even while it is hidden. The cell
    // must contain one, since the result is dereferenced.
    static inventory::WeaponCardButtonController& card(const scene::Object& cell) {
        return *cell.getInChildren<inventory::WeaponCardButtonController>(scene::Inactive::Include);
    }

    inventory::ShowWeaponsMenu* list = nullptr;
    inventory::EditWeaponMenuController* menu = nullptr;
};

// Battle points: the values of the rules, hands earning none, and stored sticker numbers that the catalogue does not
// know adding nothing.
TEST_F(InventoryMends, BattlePointsSkipStickersOutsideTheCatalogue) {
    WeaponGenerated weapon = weaponOf(WeaponCategory::Assault, WeaponModel::AK47);
    weapon.addBP_Multiplier = 1.5f;
    weapon.playerLvlWhenWeaponWon = 2;
    // The text shows two decimals: 2.55 here, while the multiplayer check below works with 2.5504.
    EXPECT_EQ(inventory::battlePointsText(inventory::practiceBattlePoints(weapon)), "2.55");
    const float bonus = inventory::stickerBonusPercent(0);
    // Each pair is a place and a sticker number. Only sticker 0 is in the catalogue; 9999 lies
    // above its range and -3 below it.
    weapon.stickersOnWeapon = {{0, 0}, {1, 9999}, {2, -3}};
    // The bonus is a percentage of the weapon's own points: a bonus of 10 would give 2.5504 +
    // 0.25504 = 2.80544. Only one bonus is added although three stickers are stored.
    EXPECT_FLOAT_EQ(inventory::multiplayerBattlePoints(weapon), 2.5504f + bonus * 2.5504f / 100);
    EXPECT_TRUE(inventory::earnsNoBattlePoints(WeaponModel::T_Hands));
    EXPECT_FALSE(inventory::stickerOnPlace(weapon, 1).has_value()) << "an unknown sticker leaves its place free";
}

// Leaving the page during a filter's fade leaves the cards opaque and the filters alive.
TEST_F(InventoryMends, LeavingDuringAFilterFadeKeepsTheFiltersAlive) {
    scene::Object& page = list->object();
    auto* tabs = page.get<inventory::WeaponsMenuController>();
    tabs->showCategoryTab(2);
    ASSERT_TRUE(play("wait 0.1"));
    // Makes sure that 0.1 seconds really stops inside the fade; otherwise the rest would prove
    // nothing about leaving during it.
    ASSERT_TRUE(tabs->isClosingStarted);
    // Off and on again with no frame played between, so the reset has to come from the switch
    // itself and not from the fade running on.
    page.setActive(false);
    page.setActive(true);
    EXPECT_FALSE(tabs->isClosingStarted);
    EXPECT_EQ(tabs->allContentsTab->get<ui::CanvasGroup>()->alpha(), 1);
    // The same tab is asked for again and must now run to its end, which shows that the broken-off
    // fade blocks nothing.
    tabs->showCategoryTab(2);
    ASSERT_TRUE(play("wait 1"));
    // An empty list would let the loop below pass without checking a card.
    ASSERT_FALSE(list->weaponsShowedList.empty());
    for (const auto& cell : list->weaponsShowedList)
        EXPECT_EQ(card(*cell).weapon()->categoryOfWeapon, WeaponCategory::Pistol);
}

// A second tap on select, after the first rebuilt the list, does nothing.
TEST_F(InventoryMends, TooltipButtonsDoNothingOnceTheirCardIsGone) {
    ASSERT_EQ(ownCommon(WeaponModel::Glock), 0);
    // Builds a card for the new Glock, which so far is only in the data.
    list->refreshCurrentCategory();
    ASSERT_TRUE(play("wait 0.5"));
    inventory::WeaponToolTipHolderController& tooltip = *list->ToolTipHolderInst;
    card(*list->weaponsShowedList.front()).onWeaponCardClicked();
    // A copy, because selecting changes the global list that it is compared with.
    const std::vector<std::string> before = GlobalVars.allWeaponsOwnedURL;
    tooltip.selectWeaponClicked();
    const std::vector<std::string> chosen = GlobalVars.allWeaponsOwnedURL;
    EXPECT_NE(chosen, before);
    // Clears the flag by hand so that a second selection would show: if the tap still reached the
    // weapon, the flag would be true again.
    weapons::WeaponsOwnedData::Instance()->weaponsOwnedList.front().selected = false;
    tooltip.selectWeaponClicked();
    EXPECT_EQ(GlobalVars.allWeaponsOwnedURL, chosen);
    EXPECT_FALSE(weapons::WeaponsOwnedData::Instance()->weaponsOwnedList.front().selected);
}

// Base weapons take no stickers; a weapon without places shows its own battle points.
TEST_F(InventoryMends, BaseWeaponsTakeNoStickersAndShowTheirOwnPoints) {
    ASSERT_EQ(ownCommon(WeaponModel::AK47), 0);
    menu->showWeaponFromWeaponsOwned(0);
    // Kept before the next weapon is shown, to prove that the text does not stay on the AK47's
    // points.
    const std::string common = menu->battlePointsText->text();
    auto& owned = weapons::WeaponsOwnedData::Instance()->weaponsOwnedList;
    const auto base =
        std::ranges::find_if(owned, [](const WeaponGenerated& w) { return w.tierOfWeapon == WeaponTier::Base; });
    ASSERT_NE(base, owned.end());
    // The menu takes an index into the owned list, so the iterator is turned into its distance
    // from the start.
    menu->showWeaponFromWeaponsOwned(static_cast<int>(base - owned.begin()));
    EXPECT_EQ(menu->stickerPositionsForThisWeaponNum, 0);
    EXPECT_TRUE(menu->stickersNotAvailableInst->isActiveSelf());
    EXPECT_FALSE(menu->stickersControllerInst->isActiveSelf());
    EXPECT_NE(menu->battlePointsText->text(), common);
    EXPECT_EQ(menu->battlePointsText->text(),
              "Current: " + inventory::battlePointsText(inventory::multiplayerBattlePoints(*base)) + "BP");
    // The player gets sticker 0 first, so that the attempt cannot fail merely because no sticker
    // is owned.
    GlobalVars.addStickers({0});
    menu->stickerSelected(0);
    menu->attachStickerOnPosition();
    EXPECT_TRUE(base->stickersOnWeapon.empty());
}

// A sticker place is chosen by a tap on it, through the real input, as a player chooses it.
TEST_F(InventoryMends, ATapOnAStickerPlaceChoosesIt) {
    ASSERT_EQ(ownCommon(WeaponModel::AK47), 0);
    menu->showWeaponFromWeaponsOwned(0);
    ASSERT_GE(menu->stickerPositionsForThisWeaponNum, 2);
    ASSERT_TRUE(play("wait 1"));
    EXPECT_EQ(menu->stickerPosChoosed, 0);
    // Places are labelled from 1 on the screen but counted from 0 in the code, so the tap on "2"
    // must give index 1.
    ASSERT_TRUE(play("tap \"2\"\nwait 0.2"));
    EXPECT_EQ(menu->stickerPosChoosed, 1);
}

// A question is modal and alone, and its answer changes the place it asked about; a hold ends with the menu.
TEST_F(InventoryMends, AQuestionAnswersForThePlaceItAskedAbout) {
    ASSERT_EQ(ownCommon(WeaponModel::AK47), 0);
    auto& weapon = weapons::WeaponsOwnedData::Instance()->weaponsOwnedList.front();
    // Place 0 holds sticker 1 and place 1 holds sticker 2, so what is left at the end tells which
    // place was cleared.
    weapon.stickersOnWeapon = {{0, 1}, {1, 2}};
    menu->showWeaponFromWeaponsOwned(0);
    ASSERT_GE(menu->stickerPositionsForThisWeaponNum, 2);
    menu->chooseStickerSlot(0);
    // This only opens the question; the sticker goes when the answer arrives.
    menu->removeStickerOnPosition();
    ASSERT_TRUE(menu->isQuestionOpen());
    menu->chooseStickerSlot(1);
    menu->removeStickerOnPosition();
    EXPECT_EQ(menu->stickerPosChoosed, 0) << "the place cannot change while the question is open";
    // Raises the answer event directly with yes, in place of a tap in the pop-up.
    menus::QuestionPopUpController::QuestionAnsweredEvent.raise(true);
    EXPECT_FALSE(menu->isQuestionOpen());
    ASSERT_EQ(weapon.stickersOnWeapon.size(), 1u);
    // The sticker of place 1 is left. Had the answer followed the second choice, (0, 1) would be
    // here instead.
    EXPECT_EQ(weapon.stickersOnWeapon[0], core::Vec2(1, 2));

    ASSERT_TRUE(play("wait 0.5"));
    menu->weaponTouchHolded();
    ASSERT_TRUE(play("wait 0.1"));
    // Switching the menu off in the middle of the hold must end it: the flag falls and the faded
    // controls are opaque again.
    menu->object().setActive(false);
    EXPECT_FALSE(menu->isTouchHolded);
    EXPECT_EQ(menu->editWeaponUIHolder->get<ui::CanvasGroup>()->alpha(), 1);
}

} // namespace
