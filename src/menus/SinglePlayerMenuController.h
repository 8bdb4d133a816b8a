#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace animation {
class Animator;
}

// The single-player page: a mode is picked (`setGameModeChoosed`) and a map button starts the match on its map
// (`setMapToStart`): mode, map and the single-player flag go into `GlobalVars`, the loading popup shows, "LoadingMenu"
// loads and the game is saved. The offer of a rewarded ad before the match (triple battle points) waits for the ad
// service: accepting hands the page's own object to the ad controller as the reward's target, and the approval
// arrives as the message "rewardedAdApproved" or the controller's `RewardedAdApprovedEvent`, which the page hears
// only while it is enabled. The approval is taken in the next frame.
namespace menus {

class AdMediationController;

class SinglePlayerMenuController : public scene::Behaviour {
public:
    core::Handle<AdMediationController> AdMediationControllerInst; // Found when the page starts.
    core::Handle<scene::Object> RewardedAdBeforeGamePopUp;         // Has a child named "DoubleCoins_BG".
    core::Handle<scene::Object> RewardedAdDoubleInGameApprovedPopUp;
    std::string LoadingPopUp; // Template path of the loading popup.
    std::string tempGameMode = "DeathMatch";
    bool isRewardedAdApproved = false;

    void setGameModeChoosed(std::string_view mode) { tempGameMode = mode; }
    void setMapToStart(std::string_view map);
    // A map button: while a rewarded ad is ready, the mode and map are kept and the offer is shown, whose two starts
    // play them; otherwise the match starts at once.
    void mapButtonClicked(std::string_view map);
    void rewardedPopUpClicked();
    void rewardedPopUpClosed();
    void rewardedAdWatchedStartTheGame();
    void rewardedAdApproved() { isRewardedAdApproved = true; }
    void rewardedAdFailed();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void answer(scene::Message& message) override;

private:
    scene::Routine findAdController();
    void chooseMatch(std::string_view map);
    void giveTheReward();
    void showBonusPopups();
    void startLoadingMenu();
};

// Small operations that the menu's buttons reach. None of them saves.
class MenusCallStaticFunctionality : public scene::Behaviour {
public:
    core::Handle<animation::Animator> animatorToDeactivate;
    core::Handle<scene::Object> mapBluePrintInst;

    void changeMapChoosed(std::string_view map);
    void changeTeamChoosed(std::string_view team);
    void setGameModeChoosed(std::string_view mode);
    // Copies the local positions of the objects "AttackButton" ... "ZoomButton" into the stored button positions.
    void adjustControllsPositions();
    // Stop and restart the animator of the object named "MapMenuCanvas".
    void DeactivateAnimator() { setMapMenuAnimatorEnabled(false); }
    void ActivateAnimator() { setMapMenuAnimatorEnabled(true); }
    // Stop and restart `animatorToDeactivate`.
    void DeactivateAnimatorNew();
    void ActivateAnimatorNew();
    void deactivateMapBlueprint();

private:
    void setMapMenuAnimatorEnabled(bool enabled);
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

// A parallax layer over a map picture: it stands at the picture's world position times 1.25, so that it moves
// farther than the picture when the picture is dragged.
class ParalaxMovementMap : public scene::Behaviour {
public:
    static constexpr float kParallaxFactor = 1.25f;

    core::Handle<scene::Object> mapImage;

protected:
    void onUpdate() override;
};

// Clears the two match bonus flags when its scene starts.
class ResetGlobalVars : public scene::Behaviour {
protected:
    void onStart() override;
};

} // namespace menus
