/*
 * Builds the main menu into a world: buildMainMenu makes the music, the loader, the side bar, the
 * seven pages and the top bar, then gives their controllers references to one another. A local
 * Shell carries those controllers from builder to builder, so the order of calls matters: the side
 * bar's controller must exist before the pages, the play page's controller before its tabs and
 * cards, and both side bar and loader before the top bar. Page numbers, the indexes of kPages, tie
 * tabs, page objects and titles together. After that, subscriptions and behaviours drive the menu.
 */
#include "scenes/main_menu/MainMenuScene.h"

#include "localization/LocalizationDataDictionary.h"
#include "localization/LocalizeTextField.h"
#include "menus/HomeMenuController.h"
#include "menus/LoadingComponent.h"
#include "menus/MainMenuController.h"
#include "menus/MenusSoundTrackController.h"
#include "menus/PlayerLevelRepresenter.h"
#include "menus/PopUpMenuController.h"
#include "menus/SaveTroubleNotice.h"
#include "menus/SideBarMenuController.h"
#include "menus/SinglePlayerMenuController.h"
#include "menus/UpdateTextValueFromGlobalVars.h"
#include "menus/UpperBarController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Soundscape.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/StackLayout.h"
#include "rewards/missions/DailyMissionsController.h"
#include "scenes/inventory/WeaponsPage.h"
#include "scenes/kit/Bars.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/PlayOnEnable.h"
#include "scenes/main_menu/BlueprintsButton.h"
#include "scenes/main_menu/CaseCounters.h"
#include "scenes/main_menu/CasesPage.h"
#include "scenes/main_menu/FreeCoins.h"
#include "scenes/main_menu/HomeStage.h"
#include "scenes/main_menu/MapPicture.h"
#include "scenes/main_menu/MatchBonusPopup.h"
#include "scenes/main_menu/MissionsPage.h"
#include "scenes/main_menu/PromotionRibbon.h"
#include "scenes/settings/SettingsScreens.h"
#include "state/GlobalVars.h"

#include <array>
#include <tuple>

namespace scenes::main_menu {

namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

// Higher than kUpperBarSortOrder, so that the black mask lies over the top bar too.
constexpr int kMaskSortOrder = 90;
constexpr int kUpperBarSortOrder = 1;
constexpr float kComingIcon = 96;
constexpr float kPictureShare = 0.5f; // Of a map card's height.
constexpr std::string_view kCounterPop = "animations/menus/counterPop.json";
constexpr std::string_view kCounterPopName = "counterPop";

// The object's name is used twice: pageArea creates the page under it, and buildMainMenu finds the
// page again by it to fill the side bar's menuObjects. Each name must therefore be unique on the
// canvas.
struct Page {
    std::string_view object;
    std::string_view title; // A key of the localization table; the home page shows the game's name.
    Icon icon;
};

// The side bar's pages in their numbers: 0 home, 1 play, 2 player info, 3 daily missions, 4 weapons, 5 cases,
// 6 store.
constexpr std::array<Page, 7> kPages{{{menus::kHomeMenuCanvas, "", Icon::Home},
                                      {"PlayMenu", "PLAY", Icon::Play},
                                      {"PlayerInfoMenu", "PLAYER INFO", Icon::Person},
                                      {"DailyMissionsMenu", "Daily Missions", Icon::Trophy},
                                      {"WeaponsMenu", "WEAPONS", Icon::Crosshair},
                                      {"CasesMenu", "CASES", Icon::Case},
                                      {"StoreMenu", "STORE", Icon::Store}}};
// Indexes into kPages that also serve as page numbers for tabButtonClicked. They have to move with
// the array: a page put in front of the store without raising kStorePage would send the gold
// counter to the wrong page.
constexpr int kPlayPage = 1, kMissionsPage = 3, kCasesPage = 5, kStorePage = 6;

struct MapEntry {
    // This is at once the text on the card, the key that mapPicture chooses by, the name checked
    // for the new-map mark and the value given to mapButtonClicked. It is shown as written, not
    // localized.
    std::string_view name;
    std::string_view description; // A key of the localization table.
};

// The first three descriptions hold exactly two fives, which MapCardTeamSizes replaces with the
// real team sizes; the training map's has none and is shown unchanged. A third five in a text
// would switch the replacement off for that card.
constexpr std::array<MapEntry, 4> kMapEntries{{{"District", "- Large map\n- 5 vs 5\n- Best for Team Game"},
                                               {"Morocco", "- Medium map\n- 5 vs 5\n- Best for Deathmatch"},
                                               {"SnowYard", "- Small map\n- 5 vs 5\n- Best for Deathmatch"},
                                               {"TrainingMap", "- Small map\n- Training Only\n- Unlimited Weapons"}}};

using localization::localized;

// For text that code sets again at run time, where fixed labels go through localized().
ui::Text& dynamic(ui::Text& text) {
    text.object().add<localization::LocalizeDynamicTextField>();
    return text;
}

// Everything that the menu's scene holds beside its screens.
struct Shell {
    menus::LoadingComponent& loader;
    // These three stay null until sideBar(), upperBar() and playPage() have set them. The Shell is
    // a local of buildMainMenu, so callbacks copy the pointer they need out of it; one that
    // captured the Shell by reference would be left dangling once the menu is built.
    menus::SideBarMenuController* sideBar = nullptr;
    menus::UpperBarController* upperBar = nullptr;
    menus::SinglePlayerMenuController* singlePlayer = nullptr;
};

// Returns the inner Content object, not the page itself. The page, which carries the CanvasGroup
// and ends up in menuObjects, is the content's parent, and so page controllers are added to
// content.parent().
scene::Object& pageArea(scene::Object& canvas, const Page& page) {
    scene::Object& object = kit::uiObject(canvas, page.object);
    kit::fill(object, {.left = kit::kSideBarWidth, .top = kit::kTopBarHeight});
    object.add<ui::CanvasGroup>();
    scene::Object& content = kit::uiObject(object, "Content");
    kit::fill(content, {Theme::space(3), Theme::space(3), Theme::space(3), Theme::space(3)});
    return content;
}

// On a narrow page the soldier, who stands in the middle of the stage's view, would be hidden behind the cases
// panel; the view then reaches past the page's right edge, which moves its middle, and the soldier, to the right
// of the panel. The page clips nothing: the picture beyond the screen is simply not seen.
class StageFraming : public scene::Behaviour {
public:
    // The soldier's head and shoulders, and a gap, from the middle of the view to the panel's edge.
    static constexpr float kClearance = Theme::space(9);

    core::Handle<ui::RectTransform> page, view, panel;

protected:
    void onLateUpdate() override {
        if (!page || !view || !panel) return;
        // The view starts at the page's left edge, so its middle is half the sum of the page's
        // width and reach. Setting that equal to the panel's edge plus the clearance gives this
        // formula. With edge and clearance together 600 on a page 1000 wide, reach is 200 and the
        // middle of the 1200 wide view is 600. On a page 1400 wide the result would be -200, so
        // reach is 0 and the middle stays at 700.
        const float panelEdge = panel->offsetMax().x;
        const float reach = std::max(0.0f, 2 * (panelEdge + kClearance) - page->size().x);
        // Runs every frame, so the offsets are written only when reach has changed. An exact
        // comparison is enough, because unchanged inputs give the same value.
        if (reach != view->offsetMax().x) view->setOffsets({0, 0}, {reach, 0});
    }
};

void homePage(scene::Object& canvas, Shell& shell) {
    scene::Object& content = pageArea(canvas, kPages[0]);
    // Takes back the margin that pageArea gave the content, so that the stage reaches the page's
    // edges.
    content.get<ui::RectTransform>()->setOffsets({0, 0}, {0, 0});
    HomeStageParts stage = homeStage(canvas.world());
    scene::Object& view = kit::uiObject(content, "Stage");
    kit::fill(view);
    view.add<ui::CameraView>().setCamera(stage.camera);
    // A promotion named by the remote configuration puts its model on the stage in the player's soldier's place.
    content.parent()->addConfigured<menus::HomeMenuController>([&](menus::HomeMenuController& home) {
        home.PlayerModelsHolder = stage.stage;
        home.normalPlayerModel = stage.soldierSlot;
        home.inPromotionPlayerModel = stage.promotionSlot;
    });
    kit::ButtonParts play = kit::mainActionButton(content, "HomePlay", "PLAY", Icon::Play);
    localized(*play.label);
    kit::placeAt(play.object, {1, 0}, {-Theme::space(4), Theme::space(4)}, play.size);
    play.button.onClick.subscribe(shell.sideBar, [sideBar = shell.sideBar] { sideBar->tabButtonClicked(kPlayPage); });
    blueprintsButton(content);
    promotionRibbon(content);
    scene::Object& cases = caseCountersPanel(content, *shell.sideBar);
    auto& framing = content.add<StageFraming>();
    framing.page = content.get<ui::RectTransform>();
    framing.view = view.get<ui::RectTransform>();
    framing.panel = cases.get<ui::RectTransform>();
}

void modeTabs(scene::Object& content, Shell& shell) {
    constexpr std::array<kit::TabSpec, 2> modes{{{"Deathmatch", Icon::Crosshair}, {"Team Game", Icon::Person}}};
    kit::TabBarParts tabs = kit::tabBar(content, "Modes", modes);
    kit::placeAt(tabs.object, {0, 1}, {}, {2 * kit::kTabWidth + Theme::space(6), Theme::touchTarget});
    for (kit::ButtonParts& tab : tabs.tabs)
        localized(*tab.label);
    // A stored mode other than DefaultMatch counts as Deathmatch. The controller is told outright
    // as well as the tab bar, so that both start from the same mode. Tab numbers follow the modes
    // array: 1 is DefaultMatch.
    const bool team = state::GlobalVars.gameModeChoosed == "DefaultMatch";
    tabs.bar.showSelected(team ? 1 : 0);
    shell.singlePlayer->setGameModeChoosed(team ? "DefaultMatch" : "DeathMatch");
    tabs.bar.onSelected.subscribe(shell.singlePlayer, [menu = shell.singlePlayer](int mode) {
        menu->setGameModeChoosed(mode == 1 ? "DefaultMatch" : "DeathMatch");
    });
}

// A map card's description names the team sizes that the choice of side starts from: those of the last match, three
// and three on a first launch. Its players line, in the chosen language, is written for five against five; the sizes
// take the places of its two fives, counter-terrorists first, as the choice lists them.
class MapCardTeamSizes : public scene::Behaviour {
public:
    static constexpr char kWrittenSize = '5';

    std::string description; // A key of the localization table.
    core::Handle<ui::Text> text;

    static std::string withTeamSizes(std::string_view written, int counterTerrorists, int terrorists) {
        std::string shown{written};
        const std::size_t first = shown.find(kWrittenSize);
        const std::size_t second = first == std::string::npos ? first : shown.find(kWrittenSize, first + 1);
        // Only a text with exactly two fives is changed. With fewer or more there is no telling
        // which digits are the team sizes, so the text is returned as written.
        if (second == std::string::npos || shown.find(kWrittenSize, second + 1) != std::string::npos) return shown;
        // The second five goes first, because a size of two digits lengthens the text and would
        // shift the later position. For sizes 10 and 4, "- 5 vs 5" becomes "- 5 vs 4" and then "-
        // 10 vs 4".
        shown.replace(second, 1, std::to_string(terrorists));
        shown.replace(first, 1, std::to_string(counterTerrorists));
        return shown;
    }

protected:
    // Worked out anew on each enabling, from the description's key and not from the text on show,
    // whose fives may already be gone. Sizes that change while the card stays enabled appear only
    // at the next enabling.
    void onEnable() override {
        if (!text) return;
        text->setText(withTeamSizes(localization::LocalizationDataDictionary::GetLocalizedText(description),
                                    state::GlobalVars.counterTerroristsTeamPlayersNum,
                                    state::GlobalVars.terroristsTeamPlayersNum));
    }
};

// Card `index` of `count` across the row, the gaps between them a fixed width.
void mapCard(scene::Object& row, int index, int count, const MapEntry& map, Shell& shell) {
    kit::ButtonParts card =
        kit::makeButton(row, map.name, "", std::nullopt, {0, 0}, kit::secondaryStyle(), TypeSize::Body);
    auto& rect = *card.object.get<ui::RectTransform>();
    const float gap = Theme::space(2);
    // Each card takes an equal share of the row, then gives up half a gap on each inner side, so
    // that neighbours stand one whole gap apart and the outer cards stay flush with the row. For
    // card 1 of 4 the anchors run from 0.25 to 0.5, with half a gap off both ends.
    rect.setAnchors({static_cast<float>(index) / static_cast<float>(count), 0},
                    {static_cast<float>(index + 1) / static_cast<float>(count), 1});
    rect.setOffsets({index == 0 ? 0 : gap / 2, 0}, {index == count - 1 ? 0 : -gap / 2, 0});
    scene::Object& picture = kit::uiObject(card.object, "Picture");
    kit::fill(picture, {Theme::space(1), Theme::space(1), Theme::space(1), Theme::space(1)})
        .setAnchors({0, 1 - kPictureShare}, {1, 1});
    mapPicture(picture, map.name);
    scene::Object& name = kit::uiObject(card.object, "Name");
    // Both vertical anchors lie on the picture area's lower edge, so the offsets alone give the
    // name its height, from space(1) to space(6) below that edge. The description starts at
    // space(7), just under it.
    kit::fill(name).setAnchors({0, 1 - kPictureShare}, {1, 1 - kPictureShare});
    name.get<ui::RectTransform>()->setOffsets({Theme::space(2), -Theme::space(6)},
                                              {-Theme::space(2), -Theme::space(1)});
    kit::label(name, map.name, {.face = Face::Title, .size = TypeSize::Title});
    scene::Object& description = kit::uiObject(card.object, "Description");
    kit::fill(description,
              {.left = Theme::space(2), .right = Theme::space(2), .bottom = Theme::touchTarget + Theme::space(2)})
        .setAnchors({0, 0}, {1, 1 - kPictureShare});
    description.get<ui::RectTransform>()->setOffsets({Theme::space(2), Theme::touchTarget + Theme::space(2)},
                                                     {-Theme::space(2), -Theme::space(7)});
    // Not passed to localized(), unlike the chip's label: MapCardTeamSizes looks the translation
    // up itself and writes it here with the sizes put in.
    ui::Text& about = kit::label(
        description, map.description,
        {.face = Face::Sentence, .color = Theme::quietText, .vertical = text::VerticalAlign::Top, .wraps = true});
    card.look.addContent(about);
    description.addConfigured<MapCardTeamSizes>([&](MapCardTeamSizes& sizes) {
        sizes.description = std::string{map.description};
        sizes.text = about;
    });
    scene::Object& chip = kit::uiObject(card.object, "PlayChip");
    kit::alongBottom(chip, Theme::touchTarget - Theme::space(1), Theme::space(1));
    kit::shape(chip, Theme::mainAction);
    ui::VectorShape& playIcon = kit::iconChild(chip, Icon::Play, Theme::onMainAction, Theme::space(3));
    kit::placeAt(playIcon.object(), {0, 0.5f}, {Theme::space(2), 0}, {Theme::space(3), Theme::space(3)});
    localized(kit::labelChild(
        chip, "Label", "Play",
        {.face = Face::Title, .color = Theme::onMainAction, .horizontal = text::HorizontalAlign::Center},
        {.left = Theme::space(6), .right = Theme::space(2)}));
    // A map newly unlocked is marked on its card, and on the side bar's button of the play page.
    kit::BadgeParts mark = kit::badge(card.object, "!");
    card.object.addConfigured<menus::ChooseMapMenu_CheckForNewMap>([&](menus::ChooseMapMenu_CheckForNewMap& check) {
        check.exclamationMarkInst = mark.object;
        check.nameOfMap = std::string{map.name};
    });
    // The callback owns its copy of the name and of the controller's pointer, so it refers to none
    // of this function's arguments.
    card.button.onClick.subscribe(shell.singlePlayer, [menu = shell.singlePlayer, name = std::string{map.name}] {
        menu->mapButtonClicked(name);
    });
}

void playPage(scene::Object& canvas, Shell& shell) {
    scene::Object& content = pageArea(canvas, kPages[kPlayPage]);
    // Has to come before modeTabs, mapCard and matchBonusPopup, which use shell.singlePlayer.
    shell.singlePlayer = &content.parent()->add<menus::SinglePlayerMenuController>();
    content.parent()->add<menus::ResetGlobalVars>();
    modeTabs(content, shell);
    scene::Object& maps = kit::uiObject(content, "Maps");
    kit::fill(maps, {.top = Theme::touchTarget + Theme::space(3)});
    for (std::size_t i = 0; i < kMapEntries.size(); ++i)
        mapCard(maps, static_cast<int>(i), static_cast<int>(kMapEntries.size()), kMapEntries[i], shell);
    matchBonusPopup(canvas.world(), *shell.singlePlayer);
    // tabButtons was filled by sideBar() in page order, so the play page's number finds its
    // button. The badge starts hidden and is handed to CheckForNewMaps.
    if (scene::Object* button = shell.sideBar->tabButtons[kPlayPage].get()) {
        kit::BadgeParts mark = kit::badge(*button, "!");
        mark.object.setActive(false);
        button->add<menus::CheckForNewMaps>().exclamationMarkInst = mark.object;
    }
}

// A page whose screens come later: its icon, its title and that it is not open yet, as a finished screen.
scene::Object& comingPage(scene::Object& canvas, const Page& page) {
    scene::Object& content = pageArea(canvas, page);
    scene::Object& plate = kit::uiObject(content, "Plate");
    kit::placeAt(plate, {0.5f, 0.5f}, {}, {560, 320});
    kit::panel(plate);
    scene::Object& iconHolder = kit::uiObject(plate, "Icon");
    kit::placeAt(iconHolder, {0.5f, 1}, {0, -Theme::space(4)}, {kComingIcon, kComingIcon});
    kit::iconChild(iconHolder, page.icon, Theme::line, kComingIcon);
    scene::Object& title = kit::uiObject(plate, "Title");
    kit::placeAt(title, {0.5f, 0.5f}, {0, -Theme::space(3)}, {512, Theme::space(6)});
    localized(
        kit::label(title, page.title,
                   {.face = Face::Title, .size = TypeSize::Display, .horizontal = text::HorizontalAlign::Center}));
    scene::Object& note = kit::uiObject(plate, "Note");
    kit::placeAt(note, {0.5f, 0}, {0, Theme::space(4)}, {512, Theme::space(5)});
    localized(
        kit::label(note, "NOT AVAILABLE NOW",
                   {.face = Face::Title, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center}));
    // Returned so that the caller can add to the page, as buildMainMenu does with freeCoins on the
    // store page.
    return content;
}

kit::TabBarParts sideBar(scene::Object& canvas, Shell& shell) {
    // Built from kPages, so that a tab's index equals its page's number. That index is what
    // onSelected passes to tabButtonClicked and what showSelectedTab takes.
    std::array<kit::TabSpec, kPages.size()> tabs;
    for (std::size_t i = 0; i < kPages.size(); ++i)
        tabs[i] = {kPages[i].title, kPages[i].icon};
    kit::TabBarParts side = kit::sideBar(canvas, tabs);
    auto& controller = side.object.add<menus::SideBarMenuController>();
    // Lets the controller light a tab without holding the bar itself. upperBar() later wraps this
    // function to change the title too, so it must be set before upperBar() runs.
    controller.showSelectedTab = [bar = core::Handle<kit::TabBar>{side.bar}](int tab) {
        if (bar) bar->showSelected(tab);
    };
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        controller.tabButtons.emplace_back(side.tabs[i].object);
        if (ui::Text* label = side.tabs[i].label) {
            localized(*label);
            controller.sideBarButtonLabels.emplace_back(
                label->object().add<animation::Animator>("animations/menus/sideBarButton.json"));
        }
    }
    side.bar.onSelected.subscribe(&controller, &menus::SideBarMenuController::tabButtonClicked);
    shell.sideBar = &controller;
    return side;
}

kit::PopupParts barPopup(scene::Object& bar, std::string_view name, std::string_view title,
                         menus::UpperBarController& upper, core::Vec2 size = {560, 320}) {
    scene::Object& object = kit::uiObject(bar, name);
    // The popup's dimmer covers the whole screen, so that nothing behind the popup can be pressed.
    kit::fill(object);
    kit::PopupParts popup = kit::popupFrame(object, title, size);
    localized(popup.title);
    object.add<menus::PopUpMenuController>();
    // Closing goes through the controller instead of hiding the popup here, and the popup is
    // entered in the controller's list for the same reason: one place keeps track of the popups.
    popup.close.button.onClick.subscribe(&upper, &menus::UpperBarController::closePopUpMenu);
    upper.popUpMenusArr.emplace_back(object);
    return popup;
}

void optionsPopup(scene::Object& bar, menus::UpperBarController& upper) {
    kit::PopupParts popup = barPopup(bar, "OptionsMenu", "SETTINGS", upper, settings::kSettingsPopupSize);
    settings::settingsTabs(popup.body, false);
}

void playerStatsPopup(scene::Object& bar, menus::UpperBarController& upper) {
    kit::PopupParts popup = barPopup(bar, "PlayerStatsMenu", "PLAYER INFO", upper, settings::kSettingsPopupSize);
    settings::playerStatsList(popup.body);
}

void storeDiamondsPopup(scene::Object& bar, menus::UpperBarController& upper) {
    kit::PopupParts popup = barPopup(bar, "StoreDiamonds", "STORE", upper);
    scene::Object& iconHolder = kit::uiObject(popup.body, "Icon");
    kit::placeAt(iconHolder, {0.5f, 1}, {}, {Theme::space(8), Theme::space(8)});
    kit::iconChild(iconHolder, Icon::Diamond, Theme::diamond, Theme::space(8));
    localized(
        kit::labelChild(popup.body, "Note", "NOT AVAILABLE NOW",
                        {.face = Face::Title, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center},
                        {.top = Theme::space(10)}));
}

void upperBar(scene::World& world, Shell& shell) {
    scene::Object& canvas = kit::screenCanvas(world, "UpperBarCanvas", kUpperBarSortOrder);
    kit::TopBarParts top = kit::topBar(canvas, "TALMORIX");
    auto& upper = canvas.addConfigured<menus::UpperBarController>([&](menus::UpperBarController& bar) {
        bar.barCanvas = canvas.get<ui::Canvas>();
        bar.LoadingComponentInst = shell.loader;
    });
    shell.upperBar = &upper;
    dynamic(top.title);

    // The level's number and the wallet's icons pop when what they count changes.
    scene::Object& levelNumber = top.level.level.object();
    kit::playOnEnable(levelNumber, kCounterPop, kCounterPopName);
    top.level.object.addConfigured<menus::PlayerLevelRepresenter>([&](menus::PlayerLevelRepresenter& badge) {
        badge.playerExperienceCircle = top.level.ring;
        badge.playerLevelText = top.level.level;
        badge.animObjects = {levelNumber};
    });
    for (const auto& [counter, icon, balance] :
         {std::tuple{&top.gold, Icon::Coin, menus::GlobalVarsName::goldCurrencyCurrent},
          std::tuple{&top.diamonds, Icon::Diamond, menus::GlobalVarsName::diamondCurrencyCurrent}}) {
        // The icon is found by the name that iconName gives it and dereferenced at once, so topBar
        // must already have made that child.
        scene::Object& shown = *counter->object.findChild(kit::iconName(icon));
        kit::playOnEnable(shown, kCounterPop, kCounterPopName);
        auto& amount = counter->amount.object().add<menus::UpdateTextValueFromGlobalVars>();
        amount.nameOfTheGlobalVar = balance;
        amount.animObjects = {shown};
    }
    top.gold.button.onClick.subscribe(shell.sideBar, [side = shell.sideBar] { side->tabButtonClicked(kStorePage); });
    top.diamonds.button.onClick.subscribe(&upper, [&upper] { upper.openPopUpMenu("StoreDiamonds"); });
    top.settings.button.onClick.subscribe(&upper, [&upper] { upper.openPopUpMenu("OptionsMenu"); });
    // The ring has to take the pointer for a press on it to reach the button added to the badge
    // below.
    top.level.ring.setPointerTarget(true);
    top.level.object.add<ui::Button>().onClick.subscribe(&upper, [&upper] { upper.openPopUpMenu("PlayerStats"); });

    // The page's name follows the side bar, in the chosen language.
    const auto showTitle = [title = core::Handle<ui::Text>{top.title}](int page) {
        if (!title || page < 0 || page >= static_cast<int>(kPages.size())) return;
        const std::string_view key = kPages[static_cast<std::size_t>(page)].title;
        title->setText(key.empty() ? std::string_view{"TALMORIX"} : key);
    };
    showTitle(state::GlobalVars.mainMenuOpenMenuNum);
    // The earlier function is copied into the new one before being replaced, so one call lights
    // the tab and then changes the title. A negative tab still goes to the bar but leaves the
    // title as it was.
    shell.sideBar->showSelectedTab = [previous = shell.sideBar->showSelectedTab, showTitle](int tab) {
        previous(tab);
        if (tab >= 0) showTitle(tab);
    };

    caseDropDowns(canvas, top, *shell.sideBar);
    optionsPopup(canvas, upper);
    playerStatsPopup(canvas, upper);
    storeDiamondsPopup(canvas, upper);

    scene::Object& mask = kit::screenCanvas(world, "TransitionBlackMask", kMaskSortOrder);
    scene::Object& black = kit::uiObject(mask, "Black");
    kit::fill(black);
    black.add<ui::Image>().setColor(core::kBlack);
    // The mask starts inactive, or the menu would open behind a black screen.
    mask.setActive(false);
    upper.TransitionBlackMaskInst = mask;
}

void music(scene::World& world) {
    world.build("MenusSoundTrack", [](scene::Object& object) {
        // The source is the music's fader.
        object.addConfigured<audio::AudioSource>([](audio::AudioSource& source) {
            // Keeps the source from starting by itself when the scene opens.
            source.playOnAwake = false;
            source.volume = menus::kMenuMusicVolume;
        });
        object.addConfigured<audio::Soundscape>(
            [](audio::Soundscape& music) { music.scape = std::string{menus::kMenuMusic}; });
        object.add<menus::MenusSoundTrackController>();
    });
}

} // namespace

void buildMainMenu(scene::World& world) {
    music(world);
    auto& loader = world.create("LoadingObject").add<menus::LoadingComponent>();
    Shell shell{loader};

    scene::Object& canvas = kit::screenCanvas(world, "MainMenuCanvas");
    scene::Object& ground = kit::uiObject(canvas, "Ground");
    kit::fill(ground);
    kit::shape(ground, Theme::ground, 0);

    // The side bar is made first, so that the pages can bind to it, and drawn last, over a page that grows as it
    // closes.
    kit::TabBarParts side = sideBar(canvas, shell);
    homePage(canvas, shell);
    playPage(canvas, shell);
    settings::playerInfoPage(pageArea(canvas, kPages[2]));
    auto& missions = missionsPage(pageArea(canvas, kPages[kMissionsPage]), *shell.sideBar);
    inventory::weaponsPage(pageArea(canvas, kPages[4]));
    casesPage(pageArea(canvas, kPages[kCasesPage]), *shell.sideBar);
    freeCoins(comingPage(canvas, kPages[kStorePage]));
    // Runs after the pages have been made, since findChild can find only what exists. The entries
    // come out in kPages order, so an index in menuObjects is a page number whatever order the
    // pages have as siblings.
    for (const Page& page : kPages)
        shell.sideBar->menuObjects.emplace_back(canvas.findChild(page.object));
    side.object.setSiblingIndex(canvas.childCount());

    upperBar(world, shell);
    // The missions page is built before the top bar, so its link to the upper bar's controller can
    // be filled in only now.
    missions.UpperBarControllerInst = shell.upperBar;
    world.create("MainMenuController").add<menus::MainMenuController>();
    world.create("SaveTroubleNotice").add<menus::SaveTroubleNotice>();
}

} // namespace scenes::main_menu
