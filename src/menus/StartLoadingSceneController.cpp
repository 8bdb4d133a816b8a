#include "menus/StartLoadingSceneController.h"

#include "menus/SceneNames.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"
#include "state/GlobalVars.h"

namespace menus {

void StartLoadingSceneController::onStart() {
    // The stored state was loaded by the start of the component before this one, so a muted game is silent from
    // its first sound.
    applySoundSetting();
    callAfter("startLoading", kSecondsBeforeSplash, &StartLoadingSceneController::startLoading);
}

void StartLoadingSceneController::applySoundSetting() {
    audio::AudioListener::setVolume(state::GlobalVars.changeAllAudioListeners());
}

void StartLoadingSceneController::recordDefaultResolution(scene::World& world) {
    core::Vec2& resolution = state::GlobalVars.defaultResolution;
    if (resolution.x != 0 && resolution.y != 0) return;
    const auto* application = world.findSystem<window::Application>();
    if (application) resolution = core::Vec2{application->screenSize()};
}

void StartLoadingSceneController::startLoading() {
    recordDefaultResolution(world());
    if (!LoadingComponentInst) return;
    LoadingComponentInst->setSceneToLoadNext(kSplashScreenMenu);
    LoadingComponentInst->object().send("LoadNextLevel");
}

} // namespace menus
