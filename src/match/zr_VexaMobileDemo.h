#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace first_person {
class HudOverlayBase;
class PlayerEventHub;
class TouchControl;
class TouchMoveStick;
} // namespace first_person
namespace ui {
class Text;
}

// The match's menu switcher, on the HUD root "RootUI": it shows exactly the menu asked for (every menu whose object
// name contains the name), hides the others, holds the player still (`GlobalVars.isPlayerFreezed`) while a menu other
// than the in-game or spectator HUD is open, stops time while the options are shown, follows the freeze time and the
// end of the match, sets the movement stick's kind from the settings and leaves the match. The mouse is captured for
// looking and firing only under the in-game and spectator HUD; over every other menu it is a pointer again. Other
// parts open menus only through it.
namespace match {

class zr_VexaMobileDemo : public scene::Behaviour {
public:
    core::Handle<first_person::TouchMoveStick> TouchController;
    core::Handle<scene::Object> MainPanel_3D;
    core::Handle<scene::Object> SpawnManagerInst;
    std::vector<core::Handle<scene::Object>> Menus;
    core::Handle<scene::Object> CounterTerroristsWinLabel;
    core::Handle<scene::Object> TerroristsWinLabel;
    core::Handle<scene::Object> MatchDrawLabel;
    core::Handle<scene::Object> TimeHasEndedLabel;
    core::Handle<scene::Object> PlayerWinLabel;
    core::Handle<ui::Text> PlayerWinNameText;
    core::Handle<first_person::TouchControl> TouchLookPad;
    core::Handle<first_person::HudOverlayBase> SimpleHUD;
    bool gameHasEnded = false;
    bool freezeTimeActivated = false;
    std::string lastMenuOpened = "ChooseTeamMenu";
    bool isSinglePlayer = true;
    core::Handle<first_person::PlayerEventHub> playerInst;
    bool isWaitingForNextGame = false;
    bool isFragsOpenedFromPlayer = false;

    // The switcher of the running scene, or null.
    static zr_VexaMobileDemo* ofScene();

    virtual void ActivateFreezeTime();
    virtual void DeActivateFreezeTime();
    virtual void OpenChooseTeamMenu();
    virtual void OpenBuyMenu();
    virtual void OpenOptionsMenu();
    virtual void OpenSettingsMenu();
    virtual void OpenAdjustControlsMenu();
    virtual void OpenFreezeTimeMenu();
    virtual void CloseMenuCommand();
    // The options' way back: to the screen that is due, the choice of side before the match, the end board or the
    // statistics after it, and the game (or its freeze time) during it.
    virtual void ResumeGame();
    virtual void OpenInGameMenu();
    virtual void OpenWaitForNextGameMenu();
    virtual void OpenFragsMenu();
    virtual void OpenFragsMenuFromPlayer();
    virtual void OpenFinishMenu();
    virtual void OpenGameOverStatisticsMenu();
    virtual void OpenSpectatorMenu();
    virtual void ExitGamePlay();
    // With the drop-down's chosen text: "Dynamic Joystick", "Static Joystick"; anything else is the touch pad.
    virtual void ChangeControllerType(std::string_view chosen);
    virtual void HelpTipsToggle(bool state);

    void openMenu(std::string_view menuName);
    void closeMenus(bool openInGameMenu = false);
    bool isMenuShown(std::string_view menuName) const;

    // Whether the scoreboard's end-of-match form was asked for, as the scoreboard reads it when it opens.
    core::Event<scene::Object&> fragsMenuWhenGameIsOver;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    scene::Routine findPlayer();
    void callSave();
    void deactivateWinLabels();
    void setMovementJoystick();
    void openFragsFinishMenu();
    void switchMainPanel();
    void freezeAndShow(std::string_view menuName);

    std::string lastMenuOpenedBeforeOptions_;
};

} // namespace match
