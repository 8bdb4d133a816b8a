// Opening cases in the real game: the odds shown are the odds drawn, an opening grants once, presses at the wrong
// moment spend nothing, and a game killed in the middle of an opening keeps either the case and key or the weapon.
#include "menus/SideBarMenuController.h"
#include "platform/input/Input.h"
#include "platform/render/Overlay.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Painter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VectorShape.h"
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/FirstLaunch.h"
#include "rewards/cases/CaseKeys.h"
#include "rewards/cases/CaseOdds.h"
#include "rewards/cases/CasesMenuController.h"
#include "rewards/cases/OpenWeaponsCaseMenuController.h"
#include "rewards/cases/SeeWeaponInCasePopUpController.h"
#include "rewards/cases/ShowWeaponCasesMenu.h"
#include "rewards/cases/WeaponAttachableCardController.h"
#include "rewards/cases/WeaponCardButtonInCase.h"
#include "rewards/cases/WonWeaponFromCaseController.h"
#include "scenes/kit/Icons.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/Holdings.h"
#include "support/KilledGame.h"
#include "support/ShownTexts.h"
#include "weapons/AllWeaponsVisualData.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using rewards::CasesWithWeaponsController;
using rewards::cases::CasesMenuController;
using rewards::cases::OpenWeaponsCaseMenuController;
using state::CaseTier;
using state::GlobalVars;

constexpr std::string_view kToTheMainMenu = rewards_tests::kFirstLaunchToTheMainMenu;

class CaseOpening : public support::GameTest {
protected:
    OpenWeaponsCaseMenuController& opening() {
        return *CasesMenuController::Instance()->OpenWeaponsCaseMenuControllerInst;
    }

    // The cases page in view, its first case on the opening screen.
    void showFirstCase() {
        ASSERT_TRUE(play("tap CASES\nwait 1\ntap \"Common Case\"\nwait 1"));
        ASSERT_TRUE(opening().object().isActive());
    }
};

TEST_F(CaseOpening, TheCardsShowTheWeightsThatTheOpeningDrawsBy) {
    ASSERT_TRUE(play(kToTheMainMenu));
    auto& cases = *CasesWithWeaponsController::Instance();
    for (CaseTier tier : {CaseTier::Common, CaseTier::Rare, CaseTier::Epic, CaseTier::Special}) {
        cases.generateNewCaseWithWeapons(tier, 1);
        opening().object().setActive(true);
        opening().showWeaponsInTheCase(0);
        const std::vector<int> weights = rewards::cases::chancesToWin(cases.allCasesList[0]);
        ASSERT_EQ(opening().chancesToWinWeaponList, weights);
        const std::vector<float> shown = rewards::cases::percentagesOf(weights);

        // Every card shows its weapon's share as the player reads it.
        const auto cards = opening().weaponsHolderInst->getAllInChildren<rewards::cases::WeaponCardButtonInCase>();
        ASSERT_EQ(cards.size(), weights.size());
        for (const auto* card : cards)
            EXPECT_EQ(card->winPercentageTxt->text(),
                      rewards::cases::percentText(shown[static_cast<std::size_t>(card->numInAllWeaponsInCaseArr)]));

        // Many seeded openings agree with the shares shown: Pearson's test over the case's weapons at 0.1%.
        constexpr int kOpenings = 200'000;
        std::vector<int> won(weights.size(), 0);
        core::Random random{static_cast<std::uint64_t>(tier) + 17};
        for (int draw = 0; draw < kOpenings; ++draw)
            ++won[static_cast<std::size_t>(rewards::cases::drawWinner(weights, random))];
        double chiSquare = 0;
        for (std::size_t weapon = 0; weapon < weights.size(); ++weapon) {
            const double expected = shown[weapon] * kOpenings;
            chiSquare += (won[weapon] - expected) * (won[weapon] - expected) / expected;
        }
        // The 99.9th percentile of the distribution with 14 degrees of freedom, one weapon short of a case's 15.
        EXPECT_LT(chiSquare, 36.12) << core::nameOf(tier) << " case";
    }
}

TEST_F(CaseOpening, OneOpeningGrantsOneWeaponAndRemovesOneCase) {
    ASSERT_TRUE(play(kToTheMainMenu));
    showFirstCase();
    const support::Holdings before = support::holdings();
    opening().openTheCase();
    opening().openTheCase();
    ASSERT_TRUE(play("wait 2.5"));
    // The clip's end event and the watch both report the end; a late report changes nothing either.
    opening().caseOpeningAnimFinished();
    ASSERT_TRUE(play("wait 3"));
    support::Holdings expected = before;
    expected.cases -= 1;
    expected.keys[0] -= 1;
    expected.weapons += 1;
    EXPECT_EQ(support::holdings(), expected);
    ASSERT_TRUE(play("tap Continue\nwait 1"));
    EXPECT_TRUE(CasesMenuController::Instance()->object().isActive()) << "the reveal leads back to the case list";
}

TEST_F(CaseOpening, PressesWhileTheScreenClosesAndCasesWithNothingInsideSpendNoKey) {
    ASSERT_TRUE(play(kToTheMainMenu));
    showFirstCase();
    const support::Holdings before = support::holdings();
    opening().closeMenu();
    opening().openTheCase();
    ASSERT_TRUE(play("wait 1"));
    EXPECT_EQ(support::holdings(), before);
    EXPECT_FALSE(opening().coverAllButtonsInst->isActive()) << "the input is not left blocked";

    auto& cases = *CasesWithWeaponsController::Instance();
    cases.allCasesList.insert(cases.allCasesList.begin(), rewards::CaseWithWeapons{});
    opening().object().setActive(true);
    opening().showWeaponsInTheCase(0);
    opening().openTheCase();
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_EQ(rewards::cases::keysOf(CaseTier::Common), before.keys[0]);
    EXPECT_FALSE(opening().isOpening());
}

// Without a key of the case's tier the opener says so, in its message alone, and the popup's button closes it.
TEST_F(CaseOpening, WithoutAKeyThePopupSaysSoWithoutAnEmptyTitleStrip) {
    ASSERT_TRUE(play(kToTheMainMenu));
    GlobalVars.removeCommonKeys(rewards::cases::keysOf(CaseTier::Common).value_or(0));
    showFirstCase();
    ASSERT_TRUE(play("tap UseKey\nwait 0.6\nexpect text \"You need a key to open the case!\""));
    scene::Object* frame = world().findByName("NoKeysPopUp")->findChild("Frame");
    EXPECT_THAT(support::emptyTextsShownIn(*frame), testing::IsEmpty());
    ASSERT_TRUE(play("tap Close\nwait 0.6\nexpect no text \"You need a key to open the case!\""));
}

TEST_F(CaseOpening, LeavingThePageDuringAFilterFadeLeavesItsTabsWorking) {
    ASSERT_TRUE(play(kToTheMainMenu));
    ASSERT_TRUE(play("tap CASES\nwait 1"));
    CasesMenuController& menu = *CasesMenuController::Instance();
    menu.showTab(2);
    ASSERT_TRUE(play("frames 3"));
    menu.object().setActive(false);
    menu.object().setActive(true);
    EXPECT_FALSE(menu.isClosingStarted);
    EXPECT_EQ(menu.allContentsTab->get<ui::CanvasGroup>()->alpha(), 1);
    menu.showTab(1);
    ASSERT_TRUE(play("wait 1"));
    EXPECT_EQ(menu.lastViewedTab, 1);
    EXPECT_EQ(menu.ShowWeaponCasesMenuInst->casesShowedList.size(), 1u) << "the Common filter shows the daily case";
    EXPECT_FLOAT_EQ(menu.allContentsTab->get<ui::CanvasGroup>()->alpha(), 1);
}

// A game on the folder plays openings one after another until it is killed; each is either whole or not begun.
TEST_F(CaseOpening, AGameKilledAtAnyFrameOfAnOpeningKeepsTheCaseAndKeyOrTheWeapon) {
    const int kills = support::killsToPlay(24);
    // Enough cases and keys that the openings never run out.
    const int granted = std::max(40, 2 * kills);
    constexpr int kLongestLifeMilliseconds = 2500;
    ASSERT_TRUE(play(kToTheMainMenu));
    CasesWithWeaponsController::Instance()->generateNewCaseWithWeapons(CaseTier::Common, granted);
    GlobalVars.addCommonKeys(granted);
    GlobalVars.SaveGameData();
    ASSERT_TRUE(play("wait 0.2"));
    support::Holdings last = support::holdings();
    quit();

    core::Random random{99};
    int openingsSeen = 0;
    for (int kill = 0; kill < kills; ++kill) {
        ASSERT_TRUE(support::playUntilKilled(
            environment, "until scene MainMenu 12\nwait 0.5\ntap CASES\nwait 1",
            [](drive::Driver& game) {
                CasesMenuController* menu = CasesMenuController::Instance();
                if (!menu || CasesWithWeaponsController::Instance()->allCasesList.empty()) _exit(4);
                menu->OpenWeaponsCaseMenuControllerInst->object().setActive(true);
                menu->OpenWeaponsCaseMenuControllerInst->showWeaponsInTheCase(0);
                menu->OpenWeaponsCaseMenuControllerInst->openTheCase();
                game.run("wait 4.5");
                menu->WonWeaponFromCaseControllerInst->CloseThePopUp();
                game.run("wait 0.5");
            },
            random.range(0, kLongestLifeMilliseconds) * 1000L))
            << "the game did not reach its cases";

        ASSERT_TRUE(play("wait 0.3"));
        const support::Holdings now = support::holdings();
        const int opened = now.weapons - last.weapons;
        EXPECT_GE(opened, 0) << "kill " << kill;
        support::Holdings expected = last;
        expected.cases -= opened;
        expected.keys[0] -= opened;
        expected.weapons += opened;
        EXPECT_EQ(now, expected) << "kill " << kill << " left the counts out of step";
        openingsSeen += opened;
        last = now;
        quit();
    }
    EXPECT_GT(openingsSeen, 0) << "no opening finished before a kill";
    RecordProperty("openings", openingsSeen);
}

} // namespace

namespace {

// The triangles' corners that a shape paints into a square of 64 pixels, in order.
std::vector<core::Vec2> paintedCorners(ui::VectorShape& shape) {
    render::Overlay overlay;
    ui::Painter painter{overlay, nullptr, {}};
    painter.setClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
    shape.paint(painter, {{0, 0}, {64, 64}});
    std::vector<core::Vec2> corners;
    for (const render::OverlayVertex& vertex : overlay.vertices)
        corners.emplace_back(vertex.position);
    return corners;
}

std::vector<core::Vec2> cornersOf(scenes::kit::Icon icon) {
    ui::VectorShape shape;
    scenes::kit::drawIcon(shape, icon);
    return paintedCorners(shape);
}

} // namespace

// A weapon in a case that carries a silencer and a kill tracker shows each on a card of its own, drawn as what it is.
TEST_F(CaseOpening, AWeaponsAttachablesShowOnTheirCardsAsWhatTheyAre) {
    ASSERT_TRUE(play(kToTheMainMenu));
    auto& cases = *CasesWithWeaponsController::Instance();
    cases.allCasesList.clear();
    cases.generateNewCaseWithWeapons(CaseTier::Common, 1);
    showFirstCase();
    // Every gun of the case on view that has a silencer-and-tracker combination carries it.
    rewards::CaseWithWeapons& shown = cases.allCasesList[static_cast<std::size_t>(
        opening().weaponsHolderInst->getInChildren<rewards::cases::WeaponCardButtonInCase>()->numInAllCasesList)];
    std::set<int> carrying;
    for (std::size_t index = 0; index < shown.containingWeapons.size(); ++index) {
        weapons::WeaponGenerated& weapon = shown.containingWeapons[index];
        for (const auto& entry : weapons::AllWeaponsVisualData::Instance()->weaponsAttachablesDataList)
            if (entry.modelOfWeapon == weapon.modelOfWeapon)
                for (const auto& combination : entry.weaponsAttachablesCombinationList)
                    if (combination.weaponsAttachablesDataList.size() == 2) {
                        weapon.attachablesOfWeaponUniqueName = combination.uniqueNameOfAttachableCombination;
                        carrying.insert(static_cast<int>(index));
                    }
    }
    ASSERT_FALSE(carrying.empty()) << "no gun of the case has a silencer and a tracker";

    // A finger on the card of such a gun.
    const rewards::cases::WeaponCardButtonInCase* chosen = nullptr;
    for (const auto* card : opening().weaponsHolderInst->getAllInChildren<rewards::cases::WeaponCardButtonInCase>())
        if (!chosen && carrying.contains(card->numInAllWeaponsInCaseArr)) chosen = card;
    ASSERT_NE(chosen, nullptr);
    const scene::Object* face = chosen->object().findDescendant("WeaponCard");
    ASSERT_NE(face, nullptr);
    auto& input = world().system<input::Input>();
    input.fingerDown(1, face->get<ui::RectTransform>()->screenBounds().centre());
    ASSERT_TRUE(play("frames 1"));
    input.fingerUp(1);
    ASSERT_TRUE(play("wait 1"));

    std::vector<std::vector<core::Vec2>> drawn;
    for (const auto* card : world().findAll<rewards::cases::WeaponAttachableCardController>()) {
        if (!card->object().isActive()) continue;
        scene::Object* icon = card->object().findDescendant("Icon");
        ASSERT_NE(icon, nullptr);
        drawn.push_back(paintedCorners(*icon->get<ui::VectorShape>()));
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], cornersOf(scenes::kit::Icon::Silencer));
    EXPECT_EQ(drawn[1], cornersOf(scenes::kit::Icon::KillTracker));
}
