// The HUD's play menus: the in-game HUD, the spectator's HUD, the choice of side, the freeze time, the buy menu and
// the pause.
#include "localization/LocalizationDataDictionary.h"
#include "localization/LocalizeTextField.h"
#include "match/FragHolder.h"
#include "match/FragsGUI.h"
#include "match/FragsHolderController.h"
#include "match/InGameMenu.h"
#include "match/LevelData.h"
#include "match/hud/InGameInfoPopUpController.h"
#include "match/hud/PlayerCurrentMoneyInGameDefuse.h"
#include "match/spawn/ChooseTeamMenuGestures.h"
#include "match/spawn/NumberSelectorComponent.h"
#include "menus/SaveTroubleNotice.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Parts.h"
#include "scenes/kit/Theme.h"
#include "scenes/match/MatchHud.h"
#include "scenes/match/hud/MatchHud.h"
#include "scenes/match/hud/TouchControls.h"
#include "scenes/match/hud/TouchControlsByLastInput.h"
#include "state/GlobalVars.h"

namespace scenes::match {
namespace {

using core::Vec2;
using kit::Face;
using kit::LabelStyle;
using kit::Theme;
using kit::TypeSize;
using localization::localized;

// The HUD's panels let the fight show through.
constexpr float kHudAlpha = 0.72f;
constexpr int kRowsPerSide = 5;

LabelStyle titleStyle(TypeSize size = TypeSize::Title, core::Color color = Theme::text) {
    return {.face = Face::Title, .size = size, .color = color, .horizontal = text::HorizontalAlign::Center};
}

ui::Text& centredLabel(scene::Object& parent, std::string_view name, std::string_view text, Vec2 anchor, Vec2 offset,
                       Vec2 size, const LabelStyle& style) {
    scene::Object& object = kit::uiObject(parent, name);
    kit::placeAt(object, anchor, offset, size);
    return kit::label(object, text, style);
}

scene::Object& hudPanel(scene::Object& parent, std::string_view name, Vec2 anchor, Vec2 offset, Vec2 size) {
    scene::Object& object = kit::uiObject(parent, name);
    kit::placeAt(object, anchor, offset, size);
    kit::shape(object, Theme::panel.withAlpha(kHudAlpha));
    return object;
}

// One side's participant icons: a small figure per live member, in the side's colour.
std::vector<core::Handle<scene::Object>> teamIcons(scene::Object& parent, std::string_view name, Vec2 anchor,
                                                   float direction, core::Color color) {
    scene::Object& row = kit::uiObject(parent, name);
    kit::placeAt(row, anchor, {0, 0}, {5 * 24.0f, 24});
    std::vector<core::Handle<scene::Object>> icons;
    for (int i = 0; i < kRowsPerSide; ++i) {
        scene::Object& icon = kit::uiObject(row, fmt::format("Member{}", i + 1));
        kit::placeAt(icon, {direction < 0 ? 1.0f : 0.0f, 0.5f}, {direction * 24.0f * static_cast<float>(i), 0},
                     {22, 22});
        kit::iconChild(icon, kit::Icon::Person, color, 20);
        icon.setActive(false);
        icons.emplace_back(&icon);
    }
    return icons;
}

// Which of the spawn manager's participant icons a header carries: the fight's, the spectator's, or none for the
// freeze countdown, over which the manager counts nobody yet.
enum class HeaderIcons { Fight, Spectator, None };

// The round score or the clock at the top middle, with each side's living members beside it.
void header(MatchHud& hud, scene::Object& menu, HeaderIcons icons) {
    scene::Object& bar = hudPanel(menu, "Header", {0.5f, 1}, {0, -8}, {360, 48});
    scene::Object& rounds = kit::uiObject(bar, "Rounds");
    kit::fill(rounds);
    ui::Text& ct = centredLabel(rounds, "CT_RoundsWon", "0", {0.5f, 0.5f}, {-40, 0}, {56, 40},
                                titleStyle(TypeSize::Title, Theme::team1));
    centredLabel(rounds, "Colon", ":", {0.5f, 0.5f}, {0, 0}, {16, 40}, titleStyle());
    ui::Text& t = centredLabel(rounds, "T_RoundsWon", "0", {0.5f, 0.5f}, {40, 0}, {56, 40},
                               titleStyle(TypeSize::Title, Theme::team2));
    scene::Object& clock = kit::uiObject(bar, "Time");
    kit::fill(clock);
    ui::Text& time = centredLabel(clock, "Clock", "05:00", {0.5f, 0.5f}, {0, 0}, {160, 40}, titleStyle());
    hud.clock->timerTextFields.emplace_back(&time);

    // The header shows the round score in a game of rounds and the clock in a deathmatch.
    auto& shows = bar.add<::match::InGameMenu>();
    shows.CT_RoundsWonText = &ct;
    shows.T_RoundsWonText = &t;
    shows.RoundsHolderInst = &rounds;
    shows.TimeHolderInst = &clock;
    shows.LevelDataComponentInst = hud.roster;
    const bool deathMatch = state::GlobalVars.gameModeChoosed == "DeathMatch";
    rounds.setActive(!deathMatch);
    clock.setActive(deathMatch);
    if (icons != HeaderIcons::None) {
        const bool spectator = icons == HeaderIcons::Spectator;
        for (auto* side : {&hud.manager->team1, &hud.manager->team2}) {
            const bool first = side == &hud.manager->team1;
            (spectator ? side->SpecMenu_RepresentPlayersHolderInst_Childs : side->RepresentPlayersHolderInst_Childs) =
                teamIcons(bar, first ? "Team1Members" : "Team2Members", {first ? 0.0f : 1.0f, 0.5f},
                          first ? -1.0f : 1.0f, first ? Theme::team1 : Theme::team2);
        }
    }
}

// The player's money at the top left, as the buy menu spends it.
void moneyReadout(scene::Object& menu) {
    scene::Object& panel = hudPanel(menu, "Money", {0, 1}, {16, -8}, {160, 48});
    ui::Text& text = kit::labelChild(panel, "MoneyText", "$800", titleStyle(TypeSize::Title, Theme::good));
    auto& readout = panel.add<::match::PlayerCurrentMoneyInGameDefuse>();
    readout.playerMoneyTxtField = &text;
}

// The frame-time panel beside the top buttons, hidden until the pause menu's timer button shows it.
void frameTimePanel(MatchHud& hud, scene::Object& menu) {
    scene::Object& panel = hudPanel(menu, "FrameTime", {0, 1}, {312, -8}, {136, 48});
    ui::Text& text = kit::labelChild(panel, "FrameTimeText", "", titleStyle(TypeSize::Caption, Theme::quietText));
    panel.setActive(false);
    auto& info = hud.root->add<::match::InGameInfoPopUpController>();
    info.FPS_Holder = &panel;
    info.FPS_Text = &text;
    hud.info = &info;
}

// Shows a shelf of the HUD that stands beside the menus while any of the named menus is shown (`whileShown`), or
// while none of them is.
class ShownWithMenus : public scene::Behaviour {
public:
    core::Handle<::match::zr_VexaMobileDemo> menus;
    core::Handle<scene::Object> shelf;
    std::vector<std::string_view> names;
    bool whileShown = true;

protected:
    void onLateUpdate() override {
        if (!menus || !shelf) return;
        const bool any = std::ranges::any_of(names, [&](std::string_view menu) { return menus->isMenuShown(menu); });
        if (shelf->isActiveSelf() != (any == whileShown)) shelf->setActive(any == whileShown);
    }
};

// A kill feed row's plate: the killer's side, darkened and dense enough that the names, which are in their sides'
// colours (the terrorists' a pure red, the darkest of them), read on it over sky and snow alike.
core::Color feedPlate(core::Color side) { return Theme::shade(side, -0.85f).withAlpha(0.9f); }

// The kill feed's rows at the top left, newest first: the top right holds the minimap. They start under the weapon
// picker's plates, which on a 4:3 screen reach over the feed's width, and end above the secondary fire button.
constexpr int kFeedRows = 4;
constexpr float kFeedTop = 158, kFeedRowStep = 34, kFeedWidth = 420;

void killFeed(MatchHud& hud) {
    auto* feed = hud.root->get<::match::FragsGUI>();
    // The feed stands over the fight and over the view of a player who is down, who learns so who killed them and
    // how the round goes on.
    scene::Object& column = kit::uiObject(*hud.root, "KillFeed");
    auto& shown = hud.root->add<ShownWithMenus>();
    shown.menus = hud.menus;
    shown.shelf = &column;
    shown.names = {"InGameMenu", "SpectatorMenu"};
    column.setActive(false);
    kit::placeAt(column, {0, 1}, {16, -kFeedTop}, {kFeedWidth, kFeedRows * kFeedRowStep});
    column.add<::match::FragsHolderController>();
    for (int i = 0; i < kFeedRows; ++i) {
        scene::Object& row = kit::uiObject(column, fmt::format("Frag{}", i + 1));
        kit::placeAt(row, {1, 1}, {0, -kFeedRowStep * static_cast<float>(i)}, {kFeedWidth, kFeedRowStep - 4});
        auto& holder = row.add<::match::FragHolder>();
        scene::Object& team1 = kit::uiObject(row, "Team1Background");
        kit::fill(team1);
        holder.Team_1_BackgroundImage = &kit::shape(team1, feedPlate(Theme::team1));
        scene::Object& team2 = kit::uiObject(row, "Team2Background");
        kit::fill(team2);
        holder.Team_2_BackgroundImage = &kit::shape(team2, feedPlate(Theme::team2));
        scene::Object& local = kit::uiObject(row, "LocalBackground");
        kit::fill(local);
        kit::shape(local, Theme::mainAction.withAlpha(0.25f));
        holder.LocalPlayerFrag_BackgroundImage = &local;
        const auto text = [&](std::string_view name, Vec2 anchor, float x, float width, text::HorizontalAlign align) {
            scene::Object& object = kit::uiObject(row, name);
            kit::placeAt(object, anchor, {x, 0}, {width, 28});
            ui::Text& words =
                kit::label(object, "", {.face = Face::Title, .size = TypeSize::Caption, .horizontal = align});
            words.setRichText(true);
            return &words;
        };
        holder.FragLeftSide_txt = text("Killer", {0, 0.5f}, 8, 148, text::HorizontalAlign::Right);
        scene::Object& gun = kit::uiObject(row, "Gun");
        kit::placeAt(gun, {0.5f, 0.5f}, {-10, 0}, {72, 24});
        auto& silhouette = gun.add<ui::Image>();
        silhouette.setPreservesAspect(true);
        silhouette.setColor(Theme::text);
        silhouette.setPointerTarget(false);
        holder.GunImage = &silhouette;
        holder.FragRightSide_txt = text("Victim", {1, 0.5f}, -8, 148, text::HorizontalAlign::Left);
        scene::Object& headshot = kit::uiObject(row, "Headshot");
        kit::placeAt(headshot, {0.5f, 0.5f}, {34, 0}, {20, 20});
        kit::iconChild(headshot, kit::Icon::Crosshair, Theme::bad, 18);
        holder.HeadshotImage = &headshot;
        row.setActive(false);
        feed->fragHolderArr.emplace_back(&holder);
    }
}

kit::ButtonParts hudButton(scene::Object& menu, std::string_view name, kit::Icon icon, Vec2 anchor, Vec2 offset) {
    kit::ButtonParts button = kit::iconButton(menu, name, icon);
    kit::placeAt(button.object, anchor, offset, button.size);
    return button;
}

} // namespace

scene::Object& menuObject(MatchHud& hud, std::string_view name) {
    scene::Object& menu = kit::uiObject(*hud.root, name);
    kit::fill(menu);
    menu.setActive(false);
    return menu;
}

scene::Object& buildInGameMenu(MatchHud& hud) {
    scene::Object& menu = menuObject(hud, "InGameMenu");
    hud::addFightControls(menu, *hud.player);
    // The switcher floats the fight's stick under the thumb, or fixes it where it is drawn when the player chose a
    // static one, each time it opens the fight.
    hud.menus->TouchController = menu.getInChildren<first_person::TouchMoveStick>(scene::Inactive::Include);
    header(hud, menu, HeaderIcons::Fight);
    moneyReadout(menu);
    frameTimePanel(hud, menu);
    killFeed(hud);
    auto pause = hudButton(menu, "PauseButton", kit::Icon::Gear, {0, 1}, {184, -8});
    pause.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenOptionsMenu(); });
    auto board = hudButton(menu, "ScoreButton", kit::Icon::Trophy, {0, 1}, {248, -8});
    board.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenFragsMenuFromPlayer(); });
    auto buy = kit::secondaryButton(menu, "BuyButton", "BUY", kit::Icon::Store, 128);
    if (buy.label) localized(*buy.label);
    kit::placeAt(buy.object, {0, 1}, {16, -72}, buy.size);
    buy.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenBuyMenu(); });
    hud.manager->BuyMenuButtonInst = &buy.object;
    buy.object.setActive(state::GlobalVars.gameModeChoosed == "DeathMatch");
    return menu;
}

void buildRoundBanners(MatchHud& hud) {
    scene::Object& shelf = kit::uiObject(*hud.root, "RoundBanners");
    kit::fill(shelf);
    // Between the readouts under the score and the crosshair: health, ammunition and the weapon in hand still count
    // while the round's last seconds run, and the kill feed and the minimap keep their corners.
    const auto banner = [&](std::string_view name, std::string_view words, core::Color colour) -> scene::Object& {
        scene::Object& plate = hudPanel(shelf, name, {0.5f, 1}, {0, -200}, {400, 64});
        localized(kit::labelChild(plate, "Text", words, titleStyle(TypeSize::Title, colour)));
        plate.setActive(false);
        return plate;
    };
    hud.menus->CounterTerroristsWinLabel = &banner("CounterTerroristsWin", "Counter Terrorists win!", Theme::team1);
    hud.menus->TerroristsWinLabel = &banner("TerroristsWin", "Terrorists win!", Theme::team2);
    hud.menus->TimeHasEndedLabel = &banner("TimeHasEnded", "Time Has Ended!", Theme::mainAction);
    // The round's result stands over the fight and the freeze countdown; the pause, buy, side, scoreboard and result
    // screens take the place where it would stand, so it gives way to them. The board at a match's end comes seconds
    // after the result was called, and its score and heads say the rest.
    auto& shown = hud.root->add<ShownWithMenus>();
    shown.menus = hud.menus;
    shown.shelf = &shelf;
    shown.names = {"OptionsMenu", "SettingsMenu",        "AdjustControlsMenu", "BuyMenu",
                   "ChooseTeam",  "FragsStatisticsMenu", "GameOverStatistics"};
    shown.whileShown = false;
}

scene::Object& buildSpectatorMenu(MatchHud& hud) {
    scene::Object& menu = menuObject(hud, "SpectatorMenu");
    // The watcher flies and looks round with the same stick and pad as the fight's, shown to a player who plays by
    // touch as the fight's are.
    scene::Object& controls = kit::uiObject(menu, "WatchControls");
    kit::fill(controls);
    scene::Object& touch = kit::uiObject(controls, "Touch");
    kit::fill(touch);
    touch.add<first_person::TouchUiManager>();
    hud::lookPadAndMoveStick(touch);
    controls.add<hud::TouchControlsByLastInput>().touchControls = &touch;
    header(hud, menu, HeaderIcons::Spectator);
    scene::Object& banner = hudPanel(menu, "DeadBanner", {0.5f, 0}, {0, 96}, {440, 64});
    localized(kit::labelChild(banner, "Text", "YOU ARE DOWN", titleStyle(TypeSize::Title, Theme::bad)));
    // The same two buttons in the same order as over the fight, where the money stands before them.
    auto board = hudButton(menu, "ScoreButton", kit::Icon::Trophy, {0, 1}, {80, -8});
    board.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenFragsMenuFromPlayer(); });
    auto pause = hudButton(menu, "PauseButton", kit::Icon::Gear, {0, 1}, {16, -8});
    pause.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenOptionsMenu(); });
    return menu;
}

namespace {

// A "− n +" picker with its caption above.
template <class Picker>
Picker& picker(scene::Object& parent, std::string_view name, std::string_view caption, Vec2 offset, core::Color color,
               Vec2 range) {
    scene::Object& box = kit::uiObject(parent, name);
    kit::placeAt(box, {0.5f, 0.5f}, offset, {280, 104});
    kit::shape(box, Theme::raisedPanel);
    scene::Object& top = kit::uiObject(box, "Caption");
    kit::alongTop(top, 36, 8, 8);
    localized(kit::label(top, caption, titleStyle(TypeSize::Caption, color)));
    auto minus = kit::iconButton(box, "Decrease", kit::Icon::Minus);
    kit::placeAt(minus.object, {0, 0}, {12, 8}, minus.size);
    auto plus = kit::iconButton(box, "Increase", kit::Icon::Plus);
    kit::placeAt(plus.object, {1, 0}, {-12, 8}, plus.size);
    ui::Text& value = centredLabel(box, "Value", "", {0.5f, 0}, {0, 8}, {120, 56}, titleStyle(TypeSize::Display));
    // The difficulty is shown as its word; numbers pass through unchanged.
    value.object().add<localization::LocalizeDynamicTextField>();
    auto& chosen = box.add<Picker>();
    chosen.numRange = range;
    chosen.decreaseButton = &minus.button;
    chosen.increaseButton = &plus.button;
    chosen.numText = &value;
    return chosen;
}

} // namespace

scene::Object& buildChooseTeamMenu(MatchHud& hud) {
    scene::Object& menu = menuObject(hud, "ChooseTeam");
    menu.add<::match::ChooseTeamMenuGestures>();
    kit::shape(menu, Theme::dimmer, 0).setPointerTarget(true);
    scene::Object& frame = kit::uiObject(menu, "Frame");
    kit::placeAt(frame, {0.5f, 0.5f}, {0, 0}, {Theme::widestPanel, 560});
    kit::panel(frame);
    scene::Object& title = kit::uiObject(frame, "Title");
    kit::alongTop(title, 56, 24, 16);
    localized(kit::label(title, "CHOOSE YOUR SIDE", titleStyle(TypeSize::Title)));
    const std::string mode = state::GlobalVars.gameModeChoosed == "DeathMatch" ? "Deathmatch" : "Team Game";
    centredLabel(frame, "Setup",
                 fmt::format("{}  ·  {}", localization::LocalizationDataDictionary::GetLocalizedText(mode),
                             state::GlobalVars.mapChoosed),
                 {0.5f, 1}, {0, -72}, {600, 28},
                 {.size = TypeSize::Body, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center});

    auto& team1Size = picker<::match::NumberSelectorComponent>(frame, "Team1Size", "COUNTER-TERRORISTS", {-300, 80},
                                                               Theme::team1, {1, 5});
    auto& difficulty =
        picker<::match::ChangeDifficultyComponent>(frame, "Difficulty", "DIFFICULTY", {0, 80}, Theme::text, {1, 3});
    auto& team2Size =
        picker<::match::NumberSelectorComponent>(frame, "Team2Size", "TERRORISTS", {300, 80}, Theme::team2, {1, 5});

    auto& controller = menu.add<::match::ChooseTeamMenuController>();
    controller.SpawnManagerInst = hud.manager;
    controller.counterTerroristTeamNum = &team1Size;
    controller.terroristTeamNum = &team2Size;
    controller.difficultyComponent = &difficulty;

    // The two sides, each a large button in its colour.
    for (const int team : {1, 2}) {
        const bool first = team == 1;
        const core::Color colour = first ? Theme::team1 : Theme::team2;
        const kit::ButtonStyle style{.normal = {colour, Theme::ground},
                                     .pressed = {Theme::shade(colour, -0.22f), Theme::ground},
                                     .disabled = {Theme::raisedPanel, Theme::quietText}};
        kit::ButtonParts side =
            kit::makeButton(frame, first ? "Team1" : "Team2", first ? "COUNTER-TERRORISTS" : "TERRORISTS",
                            kit::Icon::Person, {400, 96}, style, TypeSize::Title);
        if (side.label) localized(*side.label);
        kit::placeAt(side.object, {0.5f, 0}, {first ? -216.0f : 216.0f, 48}, side.size);
        side.button.onClick.subscribe(&controller,
                                      [&controller, first] { controller.changeTeam(first ? "Team1" : "Team2"); });
        localized(centredLabel(
            frame, first ? "Team1Hint" : "Team2Hint", first ? "Defend and protect" : "Attack and hold", {0.5f, 0},
            {first ? -216.0f : 216.0f, 156}, {400, 28},
            {.size = TypeSize::Caption, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center}));
    }
    return menu;
}

scene::Object& buildFreezeTimeMenu(MatchHud& hud) {
    scene::Object& menu = menuObject(hud, "FreezeTimeMenu");
    header(hud, menu, HeaderIcons::None);
    moneyReadout(menu);
    scene::Object& panel = hudPanel(menu, "Countdown", {0.5f, 0.5f}, {0, 120}, {320, 150});
    localized(centredLabel(panel, "Caption", "ROUND STARTS IN", {0.5f, 1}, {0, -12}, {300, 28},
                           titleStyle(TypeSize::Body, Theme::quietText)));
    hud.freeze->freezeTimerText = &centredLabel(panel, "Seconds", "5", {0.5f, 0}, {0, 12}, {200, 96},
                                                titleStyle(TypeSize::Display, Theme::mainAction));
    auto buy = kit::mainActionButton(menu, "FreezeBuyButton", "BUY", kit::Icon::Store, 200);
    if (buy.label) localized(*buy.label);
    kit::placeAt(buy.object, {0.5f, 0.5f}, {0, -20}, buy.size);
    buy.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenBuyMenu(); });
    auto pause = hudButton(menu, "PauseButton", kit::Icon::Gear, {0, 1}, {184, -8});
    pause.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenOptionsMenu(); });
    return menu;
}

scene::Object& buildOptionsMenu(MatchHud& hud) {
    scene::Object& menu = menuObject(hud, "OptionsMenu");
    kit::shape(menu, Theme::dimmer, 0).setPointerTarget(true);
    // Trouble with the saved progress that arose in the fight is told below the pause's frame, once paused.
    scene::Object& trouble = hudPanel(menu, "SaveTrouble", {0.5f, 0}, {0, 24}, {720, 150});
    auto& notice = menu.add<menus::SaveTroubleNotice>();
    notice.shownIn = &centredLabel(trouble, "Message", "", {0.5f, 0.5f}, {0, 0}, {680, 130},
                                   {.horizontal = text::HorizontalAlign::Center, .wraps = true});
    notice.panel = &trouble;
    trouble.setActive(false);
    scene::Object& frame = kit::uiObject(menu, "Frame");
    kit::placeAt(frame, {0.5f, 0.5f}, {0, 0}, {480, 320});
    kit::panel(frame);
    localized(centredLabel(frame, "Title", "PAUSED", {0.5f, 1}, {0, -24}, {400, 48}, titleStyle(TypeSize::Title)));
    auto resume = kit::mainActionButton(frame, "ResumeButton", "RESUME", kit::Icon::Play, 320);
    if (resume.label) localized(*resume.label);
    kit::placeAt(resume.object, {0.5f, 0.5f}, {0, 0}, resume.size);
    resume.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->ResumeGame(); });
    auto leave = kit::secondaryButton(frame, "LeaveButton", "LEAVE MATCH", kit::Icon::Home, 320);
    if (leave.label) localized(*leave.label);
    kit::placeAt(leave.object, {0.5f, 0}, {0, 32}, leave.size);
    leave.button.onClick.subscribe(hud.menus, &::match::zr_VexaMobileDemo::ExitGamePlay);
    auto settings = kit::iconButton(frame, "SettingsButton", kit::Icon::Gear);
    kit::placeAt(settings.object, {1, 1}, {-16, -16}, settings.size);
    settings.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenSettingsMenu(); });
    if (hud.info) {
        auto frameTime = kit::iconButton(frame, "FrameTimeButton", kit::Icon::Timer);
        kit::placeAt(frameTime.object, {0, 1}, {16, -16}, frameTime.size);
        frameTime.button.onClick.subscribe(hud.info, &::match::InGameInfoPopUpController::fpsInfoCalled);
    }
    return menu;
}

} // namespace scenes::match
