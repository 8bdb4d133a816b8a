/*
 * Leads from a map button to the loading scene, directly or through the rewarded-ad offer. The
 * page keeps the picked mode to itself until a map is chosen; from then on `GlobalVars` describes
 * the match, so the offer's later handlers need only set the bonus flags and call
 * `startLoadingMenu`. An approval merely raises a flag, which `onUpdate` turns into the reward.
 * The remaining classes are small helpers that work on the same shared state or on scene objects.
 */
#include "menus/SinglePlayerMenuController.h"

#include "menus/AdMediationController.h"
#include "menus/SceneNames.h"
#include "platform/animation/Animator.h"
#include "platform/core/Strings.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace menus {

namespace {
state::Blackboard& vars() { return state::GlobalVars; }
} // namespace

void SinglePlayerMenuController::answer(scene::Message& message) {
    message.on("rewardedAdApproved", this, &SinglePlayerMenuController::rewardedAdApproved);
}

void SinglePlayerMenuController::onStart() { startRoutine(findAdController()); }

// Until the controller is found its handle is empty, and `mapButtonClicked` starts matches without
// an offer.
scene::Routine SinglePlayerMenuController::findAdController() { co_await scene::untilFound(AdMediationControllerInst); }

void SinglePlayerMenuController::onEnable() {
    AdMediationController::RewardedAdApprovedEvent.subscribe(this, &SinglePlayerMenuController::rewardedAdApproved);
}

void SinglePlayerMenuController::onDisable() {
    AdMediationController::RewardedAdApprovedEvent.unsubscribe(this, &SinglePlayerMenuController::rewardedAdApproved);
}

void SinglePlayerMenuController::onUpdate() {
    // Approvals by message and by event only raise the flag, so two that come before the same
    // update give the reward once.
    if (!isRewardedAdApproved) return;
    isRewardedAdApproved = false;
    giveTheReward();
}

void SinglePlayerMenuController::startLoadingMenu() {
    world().instantiate(LoadingPopUp.empty() ? kLoadingScenePopUp : std::string_view{LoadingPopUp});
    world().loadScene(kLoadingMenu);
}

// Changes the state in memory only; both callers save it themselves.
void SinglePlayerMenuController::chooseMatch(std::string_view map) {
    vars().gameModeChoosed = tempGameMode;
    vars().isSinglePlayer = true;
    vars().mapChoosed = map;
}

void SinglePlayerMenuController::setMapToStart(std::string_view map) {
    chooseMatch(map);
    startLoadingMenu();
    vars().SaveGameData();
}

void SinglePlayerMenuController::mapButtonClicked(std::string_view map) {
    const bool adReady = AdMediationControllerInst && AdMediationControllerInst->checkIfRewardedAdIsAvailable();
    if (!adReady || !RewardedAdBeforeGamePopUp) {
        setMapToStart(map);
        return;
    }
    // Stored now because the handlers that start the match after the offer are not told the map.
    chooseMatch(map);
    vars().SaveGameData();
    if (scene::Object* coins = RewardedAdBeforeGamePopUp->findDescendant("DoubleCoins_BG")) coins->setActive(true);
    if (RewardedAdDoubleInGameApprovedPopUp) RewardedAdDoubleInGameApprovedPopUp->setActive(false);
    RewardedAdBeforeGamePopUp->setActive(true);
}

void SinglePlayerMenuController::rewardedPopUpClicked() {
    if (RewardedAdBeforeGamePopUp) RewardedAdBeforeGamePopUp->setActive(false);
    if (!AdMediationControllerInst) return;
    // The target is named before the ad is asked for, so that the outcome has somewhere to go.
    AdMediationControllerInst->connectWithRewardedMessagePopUp(&object(), nullptr);
    AdMediationControllerInst->callRewardedAd();
}

// Turns the offer popup into the result, the reverse of what `mapButtonClicked` sets:
// "DoubleCoins_BG" is hidden and the approved panel shown.
void SinglePlayerMenuController::showBonusPopups() {
    if (RewardedAdBeforeGamePopUp) {
        RewardedAdBeforeGamePopUp->setActive(true);
        if (scene::Object* coins = RewardedAdBeforeGamePopUp->findDescendant("DoubleCoins_BG")) coins->setActive(false);
    }
    if (RewardedAdDoubleInGameApprovedPopUp) RewardedAdDoubleInGameApprovedPopUp->setActive(true);
}

void SinglePlayerMenuController::giveTheReward() {
    vars().trippleSinglePlayerExperience = true;
    showBonusPopups();
}

void SinglePlayerMenuController::rewardedAdFailed() {
    vars().trippleSinglePlayerExperience = false;
    showBonusPopups();
}

// Starts the match without a bonus: both flags are cleared, whatever an earlier approval set,
// while mode and map stay as `mapButtonClicked` stored them.
void SinglePlayerMenuController::rewardedPopUpClosed() {
    if (RewardedAdBeforeGamePopUp) RewardedAdBeforeGamePopUp->setActive(false);
    vars().doubleInGameMoney = false;
    vars().trippleSinglePlayerExperience = false;
    startLoadingMenu();
}

// Leaves the flags alone, so the triple experience granted by `giveTheReward` goes into the match.
void SinglePlayerMenuController::rewardedAdWatchedStartTheGame() { startLoadingMenu(); }

void MenusCallStaticFunctionality::changeMapChoosed(std::string_view map) { vars().mapChoosed = map; }
void MenusCallStaticFunctionality::changeTeamChoosed(std::string_view team) { vars().teamChoosed = team; }
void MenusCallStaticFunctionality::setGameModeChoosed(std::string_view mode) { vars().gameModeChoosed = mode; }

void MenusCallStaticFunctionality::adjustControllsPositions() {
    const std::array<std::pair<std::string_view, core::Vec2*>, 6> buttons{{
        {"AttackButton", &vars().attackButtonPosition},
        {"JumpButton", &vars().jumpButtonPosition},
        {"CrouchButton", &vars().crouchButtonPosition},
        {"ReloadButton", &vars().reloadButtonPosition},
        {"RunButton", &vars().runButtonPosition},
        {"ZoomButton", &vars().zoomButtonPosition},
    }};
    // Writes through the pointers straight into the stored state. A button missing from the scene
    // keeps its stored position, and only x and y are taken.
    for (const auto& [name, position] : buttons)
        if (const scene::Object* button = world().findByName(name))
            *position = core::Vec2{button->localPosition().x, button->localPosition().y};
}

void MenusCallStaticFunctionality::setMapMenuAnimatorEnabled(bool enabled) {
    if (scene::Object* canvas = world().findByName("MapMenuCanvas"))
        if (auto* animator = canvas->get<animation::Animator>()) animator->setEnabled(enabled);
}

void MenusCallStaticFunctionality::DeactivateAnimatorNew() {
    if (animatorToDeactivate) animatorToDeactivate->setEnabled(false);
}

void MenusCallStaticFunctionality::ActivateAnimatorNew() {
    if (animatorToDeactivate) animatorToDeactivate->setEnabled(true);
}

void MenusCallStaticFunctionality::deactivateMapBlueprint() {
    if (mapBluePrintInst) mapBluePrintInst->setActive(false);
}

void ParalaxMovementMap::onUpdate() {
    // A picture at x = 100 puts this at 125; dragging it on to 140 gives 175, so 40 units become
    // 50.
    if (mapImage) object().setPosition(mapImage->position() * kParallaxFactor);
}

void CheckForNewMaps::onUpdate() {
    const bool any = !vars().mapsNewlyUnlockedArr.empty();
    if (exclamationMarkInst && exclamationMarkInst->isActiveSelf() != any) exclamationMarkInst->setActive(any);
}

void ChooseMapMenu_CheckForNewMap::onEnable() {
    if (!exclamationMarkInst) return;
    // Hidden first, as a mark from an earlier opening would otherwise stay after its map has left
    // the list.
    exclamationMarkInst->setActive(false);
    for (const std::string& map : vars().mapsNewlyUnlockedArr) {
        // An entry counts when it contains `nameOfMap`, not only when it equals it.
        if (!core::contains(map, nameOfMap)) continue;
        exclamationMarkInst->setActive(true);
        return;
    }
}

void ResetGlobalVars::onStart() {
    vars().doubleInGameMoney = false;
    vars().trippleSinglePlayerExperience = false;
}

} // namespace menus
