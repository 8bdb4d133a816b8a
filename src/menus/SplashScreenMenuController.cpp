/*
 * Chains the steps of a launch together. The splash waits, then opens the first step still undone,
 * and the privacy popup goes on from there by itself. Both reach the main menu through
 * `loadMainMenuAfterPopup`, which runs its wait as a routine on the behaviour passed in.
 */
#include "menus/SplashScreenMenuController.h"

#include "menus/SceneNames.h"
#include "menus/StartLoadingSceneController.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"
#include "state/GlobalVars.h"

namespace menus {

namespace {

scene::Routine loadMainMenuLater() {
    co_await scene::seconds(SplashScreenMenuController::kSecondsBeforeMainMenu);
    scene::world().loadScene(kMainMenu);
}

} // namespace

void SplashScreenMenuController::onStart() {
    callAfter("startLoading", kSplashSeconds, &SplashScreenMenuController::startLoading);
}

void SplashScreenMenuController::loadMainMenuAfterPopup(scene::Behaviour& runner) {
    runner.world().instantiate(kLoadingScenePopUp);
    runner.startRoutine(loadMainMenuLater());
}

void SplashScreenMenuController::startLoading() {
    // Recorded before the branches, so it happens on each of the three ways.
    StartLoadingSceneController::recordDefaultResolution(world());
    if (!state::GlobalVars.isPrivacyAccepted) {
        world().instantiate(kPrivacyAndTermsPopUp);
    } else if (!state::GlobalVars.isLanguageChoosed) {
        world().instantiate(kChooseLanguagePopUp);
    } else {
        loadMainMenuAfterPopup(*this);
    }
}

void PrivacyPopUpController::onStart() {
    acceptTerms();
    if (privacyHolder) privacyHolder->setActive(false);
}

void PrivacyPopUpController::acceptTerms() {
    state::GlobalVars.isPrivacyAccepted = true;
    state::GlobalVars.SaveGameData();
    // The splash made its choice before the terms were accepted, so the language has to be checked
    // here too.
    if (!state::GlobalVars.isLanguageChoosed) {
        world().instantiate(kChooseLanguagePopUp);
        return;
    }
    SplashScreenMenuController::loadMainMenuAfterPopup(*this);
}

void QuitButtonController::quitGameButtonClicked() {
    if (auto* application = world().findSystem<window::Application>()) application->quit();
}

} // namespace menus
