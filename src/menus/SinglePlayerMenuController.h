#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

// The single-player page: a mode is picked (`setGameModeChoosed`) and a map button starts the match on its map
// (`setMapToStart`): mode, map and the single-player flag go into `GlobalVars`, the loading popup shows, "LoadingMenu"
// loads and the game is saved. The offer of a rewarded ad before the match (triple battle points) waits for the ad
// service; its popups and handlers are here, and the approval arrives as the message "rewardedAdApproved".
namespace menus {

class SinglePlayerMenuController : public scene::Behaviour {
public:
    core::Handle<scene::Object> RewardedAdBeforeGamePopUp; // Has a child named "DoubleCoins_BG".
    core::Handle<scene::Object> RewardedAdDoubleInGameApprovedPopUp;
    std::string LoadingPopUp; // Template path of the loading popup.
    std::string tempGameMode = "DeathMatch";
    bool isRewardedAdApproved = false;

    void setGameModeChoosed(std::string_view mode) { tempGameMode = mode; }
    void setMapToStart(std::string_view map);
    void rewardedPopUpClicked();
    void rewardedPopUpClosed();
    void rewardedAdWatchedStartTheGame();
    void rewardedAdApproved() { isRewardedAdApproved = true; }
    void rewardedAdFailed();

protected:
    void onUpdate() override;
    void answer(scene::Message& message) override;

private:
    void giveTheReward();
    void showBonusPopups();
    void startLoadingMenu();
};

// Small operations that the menu's buttons reach.
class MenusCallStaticFunctionality : public scene::Behaviour {
public:
    void changeMapChoosed(std::string_view map);
    void changeTeamChoosed(std::string_view team);
    void setGameModeChoosed(std::string_view mode);
    // Copies the local positions of the objects "AttackButton" ... "ZoomButton" into the stored button positions.
    void adjustControllsPositions();
};

// Shows its mark while any map is newly unlocked.
class CheckForNewMaps : public scene::Behaviour {
public:
    core::Handle<scene::Object> exclamationMarkInst;

protected:
    void onUpdate() override;
};

// Shows its mark when the named map is among the newly unlocked ones.
class ChooseMapMenu_CheckForNewMap : public scene::Behaviour {
public:
    core::Handle<scene::Object> exclamationMarkInst;
    std::string nameOfMap;

protected:
    void onEnable() override;
};

// Clears the two match bonus flags when its scene starts.
class ResetGlobalVars : public scene::Behaviour {
protected:
    void onStart() override;
};

} // namespace menus
