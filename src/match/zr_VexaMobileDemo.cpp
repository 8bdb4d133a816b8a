/*
 * Shows one menu at a time and keeps the player's freeze, the time scale and the mouse capture in
 * step with it. Most commands set the freeze flag, call closeMenus to hide what is shown and
 * restart stopped time, then call openMenu to show the new menu. That order matters, since closing
 * afterwards would hide the new menu and undo the options' pause. The flags for the freeze time,
 * the match's end and the wait for the next game decide where OpenInGameMenu and ResumeGame lead.
 */
#include "match/zr_VexaMobileDemo.h"

#include "match/GlobalFindObjects.h"
#include "platform/first_person/HudOverlayBase.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"
#include "state/GlobalVars.h"

namespace match {
namespace {

using state::GlobalVars;

constexpr float kSaveAfterOptionsSeconds = 1;
constexpr float kScoreboardAfterFinishSeconds = 4;

// The match is a case-sensitive substring, so "ChooseTeam" also finds an object named
// "ChooseTeamMenu".
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

} // namespace

zr_VexaMobileDemo* zr_VexaMobileDemo::ofScene() { return scene::world().find<zr_VexaMobileDemo>(); }

void zr_VexaMobileDemo::onStart() { startRoutine(findPlayer()); }

scene::Routine zr_VexaMobileDemo::findPlayer() {
    // The player may not be there when the scene starts, so the unfreezing waits in a routine
    // until it is found.
    co_await scene::untilFound(playerInst);
    GlobalVars.isPlayerFreezed = false;
}

void zr_VexaMobileDemo::onEnable() {
    // The callback captures this object, so onDisable must unsubscribe it under the same key.
    if (auto* application = world().findSystem<window::Application>())
        application->focusChanged.subscribe(this, [this](bool focused) {
            // A game put aside waits behind the options, with time stopped.
            if (!focused) openMenu("OptionsMenu");
        });
}

void zr_VexaMobileDemo::onDisable() {
    if (auto* application = world().findSystem<window::Application>()) application->focusChanged.unsubscribe(this);
    // The options may be open when the switcher goes off, and time must not stay stopped after it.
    time().setScale(1);
}

void zr_VexaMobileDemo::onDestroy() { time().setScale(1); }

void zr_VexaMobileDemo::onLateUpdate() {
    // The keys and mouse ask for the capture in their update; after it, any menu but the fight's own gives the
    // pointer back, so that a mouse can press the menu's buttons.
    if (isMenuShown("InGameMenu") || isMenuShown("SpectatorMenu")) return;
    if (auto* input = world().findSystem<input::Input>()) input->wantsMouseCaptured = false;
}

bool zr_VexaMobileDemo::isMenuShown(std::string_view menuName) const {
    return std::ranges::any_of(
        Menus, [&](const auto& menu) { return menu && menu->isActiveSelf() && contains(menu->name(), menuName); });
}

// A name that matches no menu hides them all and leaves lastMenuOpened unchanged. Otherwise
// lastMenuOpened holds the text asked for, not the object's name, and exact comparisons such as
// the one in DeActivateFreezeTime depend on that.
void zr_VexaMobileDemo::openMenu(std::string_view menuName) {
    if (menuName == "OptionsMenu") {
        time().setScale(0);
        // Opening the options twice must not overwrite the way back. If they were opened from
        // "ChooseTeam" and the window then loses focus, the second call keeps "ChooseTeam" instead
        // of storing "OptionsMenu".
        if (lastMenuOpened != "OptionsMenu") lastMenuOpenedBeforeOptions_ = lastMenuOpened;
    }
    for (const auto& menu : Menus) {
        if (!menu) continue;
        if (contains(menu->name(), menuName)) {
            lastMenuOpened = menuName;
            menu->setActive(true);
            // After the end the board is always the end board, however it was opened, so that it leads on.
            if (gameHasEnded && contains(menu->name(), "FragsStatisticsMenu")) fragsMenuWhenGameIsOver.raise(*menu);
        } else {
            menu->setActive(false);
        }
    }
}

// Leaves lastMenuOpened alone, so OpenOptionsMenu can close everything first and openMenu still
// learns what was open before.
void zr_VexaMobileDemo::closeMenus(bool) {
    // Only a full stop is undone; any other time scale is kept.
    if (time().scale() == 0) time().setScale(1);
    for (const auto& menu : Menus) {
        if (!menu || !menu->isActiveSelf()) continue;
        menu->setActive(false);
        if (contains(menu->name(), "InGameMenu") || contains(menu->name(), "SpectatorMenu")) {
            // Every held touch control of the HUD lets go, so nothing stays pressed behind a menu.
            if (auto* touches = menu->getInChildren<first_person::TouchUiManager>(scene::Inactive::Include))
                touches->releaseAll();
        } else if (contains(menu->name(), "OptionsMenu")) {
            // The save is queued only on this path; openMenu hides the options without one.
            callAfter("callSave", kSaveAfterOptionsSeconds, &zr_VexaMobileDemo::callSave);
        }
    }
}

void zr_VexaMobileDemo::callSave() { GlobalVars.SaveGameData(); }

void zr_VexaMobileDemo::deactivateWinLabels() {
    for (const auto* label : {&PlayerWinLabel, &CounterTerroristsWinLabel, &TerroristsWinLabel, &MatchDrawLabel})
        if (*label) (*label)->setActive(false);
}

void zr_VexaMobileDemo::setMovementJoystick() {
    // The setting says static and the stick wants floating, hence the negation. It is read again
    // on each opening of the game or spectator HUD, so a changed setting takes effect there.
    if (TouchController) TouchController->floating = !GlobalVars.movementJoystickIsStatic;
}

void zr_VexaMobileDemo::switchMainPanel() {
    if (!MainPanel_3D) return;
    MainPanel_3D->setActive(false);
    MainPanel_3D->setActive(true);
}

// Closing first is more than hiding: it releases the HUD's held touches and queues the options'
// save, which openMenu alone would not do.
void zr_VexaMobileDemo::freezeAndShow(std::string_view menuName) {
    GlobalVars.isPlayerFreezed = true;
    closeMenus();
    openMenu(menuName);
}

void zr_VexaMobileDemo::OpenChooseTeamMenu() {
    if (!gameHasEnded) freezeAndShow("ChooseTeam");
}

void zr_VexaMobileDemo::OpenBuyMenu() {
    if (!gameHasEnded) freezeAndShow("BuyMenu");
}

void zr_VexaMobileDemo::OpenOptionsMenu() {
    // Unlike the other menus, the options also open after the end; the freeze flag then stays as
    // it is.
    if (!gameHasEnded) GlobalVars.isPlayerFreezed = true;
    closeMenus();
    openMenu("OptionsMenu");
}

void zr_VexaMobileDemo::OpenSettingsMenu() {
    if (!gameHasEnded) freezeAndShow("SettingsMenu");
}

void zr_VexaMobileDemo::OpenAdjustControlsMenu() {
    if (!gameHasEnded) freezeAndShow("AdjustControlsMenu");
}

void zr_VexaMobileDemo::OpenFreezeTimeMenu() {
    if (!gameHasEnded) freezeAndShow("FreezeTimeMenu");
}

void zr_VexaMobileDemo::CloseMenuCommand() { closeMenus(); }

void zr_VexaMobileDemo::ResumeGame() {
    // Done before the branches because OpenInGameMenu can return early without reaching
    // closeMenus.
    if (time().scale() == 0) time().setScale(1);
    // Tested before gameHasEnded because both can be set: OpenGameOverStatisticsMenu sets the wait
    // without clearing the end.
    if (isWaitingForNextGame) {
        GlobalVars.isPlayerFreezed = true;
        closeMenus();
        openMenu("GameOverStatistics");
    } else if (gameHasEnded) {
        // The board may not have opened yet, if the pause came within the end's delay.
        GlobalVars.isPlayerFreezed = true;
        // Drops the delayed call from OpenFinishMenu, which would otherwise open the board a
        // second time and raise its event again.
        cancelCalls("openFragsFinishMenu");
        closeMenus();
        openMenu("FragsStatisticsMenu");
    } else if (lastMenuOpenedBeforeOptions_ == "ChooseTeam") {
        freezeAndShow("ChooseTeam");
    } else {
        OpenInGameMenu();
    }
}

void zr_VexaMobileDemo::OpenInGameMenu() {
    const auto* hub = GlobalFindObjects::playerFPPlayerEventHandlerInst.get();
    // The spectator choice survives only while the player is dead; with no player or a living one
    // it is dropped, and the normal HUD is chosen below.
    if (!hub || !hub->Dead.isActive()) GlobalVars.isSpectatorChoosed = false;
    const bool freezeMenuShown = isMenuShown("FreezeTimeMenu");
    if (gameHasEnded) return;
    GlobalVars.isPlayerFreezed = false;
    // The freeze flag was just cleared, but OpenFreezeTimeMenu sets it again, so the player still
    // stands still here.
    if (freezeTimeActivated) {
        // Whatever stood over the freeze time (the options, the buy menu, the scoreboard) gives way to it, with
        // time running again, so that a pause during the freeze cannot lock the game.
        (void)freezeMenuShown;
        closeMenus();
        deactivateWinLabels();
        setMovementJoystick();
        OpenFreezeTimeMenu();
        return;
    }
    const std::string_view target = GlobalVars.isSpectatorChoosed ? "SpectatorMenu" : "InGameMenu";
    // A HUD already on screen is left untouched, so a repeated call neither lets go of held touch
    // controls nor restarts the panel.
    if (isMenuShown(target)) return;
    closeMenus();
    deactivateWinLabels();
    setMovementJoystick();
    switchMainPanel();
    openMenu(target);
}

void zr_VexaMobileDemo::OpenWaitForNextGameMenu() {
    closeMenus();
    deactivateWinLabels();
    // Both end flags must be cleared before OpenInGameMenu, which shows nothing while gameHasEnded
    // is set.
    gameHasEnded = false;
    isWaitingForNextGame = false;
    OpenInGameMenu();
}

void zr_VexaMobileDemo::OpenFragsMenu() {
    GlobalVars.isPlayerFreezed = true;
    closeMenus();
    deactivateWinLabels();
    isWaitingForNextGame = false;
    isFragsOpenedFromPlayer = false;
    openMenu("FragsStatisticsMenu");
}

// Keeps isWaitingForNextGame, unlike OpenFragsMenu, so ResumeGame still leads to the statistics if
// the match was waiting.
void zr_VexaMobileDemo::OpenFragsMenuFromPlayer() {
    GlobalVars.isPlayerFreezed = true;
    isFragsOpenedFromPlayer = true;
    closeMenus();
    deactivateWinLabels();
    openMenu("FragsStatisticsMenu");
}

void zr_VexaMobileDemo::OpenFinishMenu() {
    GlobalVars.isPlayerFreezed = true;
    isWaitingForNextGame = false;
    isFragsOpenedFromPlayer = false;
    closeMenus();
    // Set before the delay, so the other menu commands that check it already refuse while the
    // board is pending, and openMenu raises the end-board event when it opens.
    gameHasEnded = true;
    callAfter("openFragsFinishMenu", kScoreboardAfterFinishSeconds, &zr_VexaMobileDemo::openFragsFinishMenu);
}

void zr_VexaMobileDemo::openFragsFinishMenu() { openMenu("FragsStatisticsMenu"); }

void zr_VexaMobileDemo::OpenGameOverStatisticsMenu() {
    isWaitingForNextGame = true;
    GlobalVars.isPlayerFreezed = true;
    closeMenus();
    openMenu("GameOverStatistics");
}

// Goes straight to the spectator HUD without looking at the freeze time or at isSpectatorChoosed,
// as OpenInGameMenu would.
void zr_VexaMobileDemo::OpenSpectatorMenu() {
    if (gameHasEnded) return;
    switchMainPanel();
    GlobalVars.isPlayerFreezed = false;
    closeMenus();
    setMovementJoystick();
    openMenu("SpectatorMenu");
}

void zr_VexaMobileDemo::ActivateFreezeTime() {
    freezeTimeActivated = true;
    OpenFreezeTimeMenu();
}

void zr_VexaMobileDemo::DeActivateFreezeTime() {
    // Cleared first, or OpenInGameMenu would lead back to the freeze menu. If another menu was
    // opened since, it stays, and the next OpenInGameMenu goes to the game.
    freezeTimeActivated = false;
    if (lastMenuOpened == "FreezeTimeMenu") OpenInGameMenu();
}

void zr_VexaMobileDemo::ExitGamePlay() {
    if (scene::Object* loader = world().findByName("LoadingObject")) loader->send("LoadNextLevel");
}

// Changes only the live stick; setMovementJoystick sets it from GlobalVars again when a game HUD
// next opens.
void zr_VexaMobileDemo::ChangeControllerType(std::string_view chosen) {
    if (!TouchController) return;
    // The touch pad has no stick of its own to float; it moves as a fixed stick does.
    TouchController->floating = chosen == "Dynamic Joystick";
}

void zr_VexaMobileDemo::HelpTipsToggle(bool state) {
    if (SimpleHUD) SimpleHUD->ShowTips = state;
}

} // namespace match
