// The faults that the menus mend: each test shows the sound behaviour where the plain reading would lose something.
#include "menus/ContentWithTabsController.h"
#include "menus/DropDownMenu.h"
#include "menus/FadeAlphaCanvasGroup.h"
#include "menus/LevelUpPopUpController.h"
#include "menus/LoadingComponent.h"
#include "menus/LoadingMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/PlayerLevelRepresenter.h"
#include "menus/SwitcherWithArrows.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/ProcessState.h"
#include "platform/ui/CanvasGroup.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/UiTest.h"

namespace {

using state::GlobalVars;

class MenusWorld : public support::UiTest {
protected:
    MenusWorld() {
        core::resetProcessState();
        GlobalVars.reset();
    }
    ~MenusWorld() override { core::resetProcessState(); }

    scene::Object& panel(std::string_view name, scene::Object& parent) {
        scene::Object& object = world.create(name, &parent);
        object.add<ui::CanvasGroup>();
        return object;
    }
};

// 1. A stamp that cannot be read counts as no stamp, so the daily reward comes again rather than never.
TEST(DailyReward, AnUnreadableStampCountsAsNone) {
    const core::UtcTime now = *core::parseTimeStampText("2026-03-01T12:00:00Z");
    EXPECT_TRUE(menus::MainMenuController::isDailyRewardDue("", now));
    EXPECT_TRUE(menus::MainMenuController::isDailyRewardDue("not a time", now));
    EXPECT_FALSE(menus::MainMenuController::isDailyRewardDue("2026-02-28T12:00:00Z", now));
    EXPECT_TRUE(menus::MainMenuController::isDailyRewardDue("2026-02-28T11:59:59Z", now));
}

class MenusGame : public support::GameTest {};

// 2. The stored sound setting silences the game from its first scene, not only once a settings screen opens.
TEST_F(MenusGame, AStoredMutedSoundIsAppliedAtLaunch) {
    ASSERT_TRUE(play("wait 0.2"));
    GlobalVars.isSoundActivated = false;
    GlobalVars.SaveGameData();
    restart();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(audio::AudioListener::volume(), 0);
    GlobalVars.isSoundActivated = true;
    GlobalVars.SaveGameData();
    restart();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_EQ(audio::AudioListener::volume(), 1);
}

// 3. Tabs hidden during a fade finish their switch, and a refreshed container shows the panel its buttons show.
TEST_F(MenusWorld, TabsHiddenDuringAFadeStayAlive) {
    for (const bool refresh : {false, true}) {
        scene::Object& page = world.create("Page", canvas);
        scene::Object& first = panel("First", page);
        scene::Object& second = panel("Second", page);
        int shownTab = -1;
        auto& tabs = page.addConfigured<menus::ContentWithTabsController>([&](menus::ContentWithTabsController& c) {
            c.tabButtons = {first, second};
            c.tabContents = {first, second};
            c.showSelectedTab = [&shownTab](int tab) { shownTab = tab; };
            c.refreshTabOnDisable = refresh;
        });
        runFrames(30);
        tabs.tabButtonClicked(1);
        runFrames(3);
        page.setActive(false);
        page.setActive(true);
        EXPECT_FALSE(tabs.isClosingStarted);
        EXPECT_EQ(first.isActiveSelf(), refresh) << refresh;
        EXPECT_EQ(second.isActiveSelf(), !refresh) << refresh;
        EXPECT_EQ(shownTab, refresh ? 0 : 1);
        tabs.tabButtonClicked(refresh ? 1 : 0);
        runFrames(60);
        EXPECT_EQ(first.isActiveSelf(), !refresh) << "the tabs still switch";
        EXPECT_EQ(second.isActiveSelf(), refresh);
        page.destroyNow();
    }
}

// 3. A drop-down reopened while its closing runs stays open.
TEST_F(MenusWorld, ADropDownReopenedWhileClosingStaysOpen) {
    scene::Object& holder = world.create("DropDown", canvas);
    scene::Object& list = world.create("List", &holder);
    auto& dropDown =
        holder.addConfigured<menus::DropDownMenu>([&](menus::DropDownMenu& d) { d.dropDownMenusCanvas = list; });
    dropDown.dropDownOpened();
    dropDown.dropDownClosed();
    wait(0.2f);
    dropDown.dropDownOpened();
    wait(1);
    EXPECT_TRUE(list.isActiveSelf());
    dropDown.dropDownClosed();
    wait(0.6f);
    EXPECT_FALSE(list.isActiveSelf());
}

// 4. A map without a panel, or without a scene, takes the player back to the main menu; the loading popup of a load
// that cannot start comes down again.
TEST_F(MenusWorld, ALoadThatCannotStartGoesBackToTheMainMenu) {
    int menus = 0;
    world.registry().addScene("MainMenu", [&menus](scene::World&) { ++menus; });
    world.registry().addTemplate("Prefabs/LoadingScenePopUp", [](scene::Object&) {});
    for (const std::string map : {"Nowhere", "District"}) {
        GlobalVars.mapChoosed = map;
        world.registry().addScene("LoadingMenu", [](scene::World& into) {
            auto& loader = into.create("LoadingObject").add<menus::LoadingComponent>();
            scene::Object& district = into.create("DistrictPanel");
            district.setActive(false);
            into.create("LoadingMenu")
                .addConfigured<menus::LoadingMenuController>([&](menus::LoadingMenuController& m) {
                    m.listOfMaps = {district};
                    m.LoadingComponentInst = loader;
                });
        });
        const int before = menus;
        world.loadScene("LoadingMenu");
        wait(1.5f);
        EXPECT_EQ(menus, before + 1) << map;
        EXPECT_EQ(world.findByName("LoadingScenePopUp(Clone)"), nullptr);
    }
    auto& loader = world.create("LoadingObject").add<menus::LoadingComponent>();
    loader.setSceneToLoadNext("NoSuchScene");
    loader.LoadNextLevel();
    runFrames(1);
    EXPECT_FALSE(loader.loadStarted());
    EXPECT_FALSE(loader.loadSceneLocked);
    EXPECT_EQ(world.findByName("LoadingScenePopUp(Clone)"), nullptr);
}

// 5. Prizes of several levels gained at once are granted and saved at once, not as each popup opens; a level outside
// the table has none.
TEST_F(MenusGame, PrizesOfSeveralLevelsAreGrantedAndSavedAtOnce) {
    ASSERT_TRUE(play("until scene SplashScreenMenu 3"));
    GlobalVars.NextLevelReward = {"", "CommonKey", "CommonKey?RareKey?", "CommonKey"};
    GlobalVars.PlayerCurrentExperience = 0;
    GlobalVars.PlayerCurrentLevel = 1;
    world().registry().addTemplate("Prefabs/PopUpMenus/LevelUpPopUp",
                                   [](scene::Object& root) { root.add<menus::LevelUpPopUpController>(); });
    auto& badge = world().create("Badge").add<menus::PlayerLevelRepresenter>();
    (void)badge;
    ASSERT_TRUE(play("frames 2"));
    GlobalVars.PlayerCurrentExperience = 900; // level 4
    ASSERT_TRUE(play("frames 2"));
    EXPECT_EQ(GlobalVars.PlayerCurrentLevel, 4);
    EXPECT_TRUE(GlobalVars.checkIfEnoughCommonKeys(3));
    EXPECT_TRUE(GlobalVars.checkIfEnoughRareKeys(1));
    EXPECT_EQ(world().findAll<menus::LevelUpPopUpController>().size(), 1U) << "the popups still come one by one";
    const std::string keys = GlobalVars.CommonKeysCurrent_Last;
    quit();
    driver();
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_TRUE(GlobalVars.checkIfEnoughCommonKeys(3)) << "the keys were saved, though no popup was closed";
    EXPECT_EQ(menus::LevelUpPopUpController::prizeCodeOf(0), "");
    EXPECT_EQ(menus::LevelUpPopUpController::prizeCodeOf(99), "");
    EXPECT_EQ(menus::LevelUpPopUpController::decodePrizeCode("RareCase?CommonKey?"),
              (std::vector<std::string>{"RareCase", "CommonKey"}));
}

// 6. A value past the names of a switcher leaves its label as it is.
TEST_F(MenusWorld, ASwitcherValuePastItsNamesLeavesTheLabel) {
    scene::Object& object = world.create("Switcher", canvas);
    ui::Text& label = object.add<ui::Text>();
    auto& switcher = object.addConfigured<menus::SwitcherWithArrows>([&](menus::SwitcherWithArrows& s) {
        s.valueTextField = label;
        s.defaultText = "Quality: ";
        s.minValue = 0;
        s.maxValue = 5;
        s.startValue = 1;
        s.valuesToStringArr = {"Low", "High", ""};
    });
    runFrames(1);
    EXPECT_EQ(label.text(), "Quality: High");
    switcher.increaseButtonClickedEv();
    EXPECT_EQ(label.text(), "Quality: High") << "an empty name";
    switcher.increaseButtonClickedEv();
    EXPECT_EQ(switcher.getCurrentValue(), 3);
    EXPECT_EQ(label.text(), "Quality: High") << "past the names";
    switcher.setExactValue(0);
    EXPECT_EQ(label.text(), "Quality: Low");
}

} // namespace
