/*
 * Loads the scene named in `levelName`, with a loading popup or a connection check first, and
 * plays a sound meanwhile. A request passes the connection check, the lock and the scene lookup
 * before anything is hidden or loaded. A started load sets the lock, which turns away further
 * requests until a timed call to `unlockLoadScene`.
 */
#include "menus/LoadingComponent.h"

#include "menus/AlertMessagePopUpController.h"
#include "menus/InternetCheckController.h"
#include "menus/SceneNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace menus {

namespace {
// The loader's object steps out of sight once it loads.
constexpr core::Vec3 kOutOfSight{0, 0, 100};
} // namespace

void LoadingComponent::onCreate() {
    if (loadingAudio.empty()) return;
    auto& source = object().getOrAdd<audio::AudioSource>();
    source.loop = true;
    source.playOnAwake = false;
    source.setClip(loadingAudio);
}

void LoadingComponent::onUpdate() {
    // Each axis is limited on its own: (1.3, -0.2) becomes (1, 0).
    if (normalized) loadingBarPosition = glm::clamp(loadingBarPosition, core::Vec2{0}, core::Vec2{1});
}

void LoadingComponent::answer(scene::Message& message) {
    // Lets a message named "LoadNextLevel" start the load without a direct reference to this
    // component.
    message.on("LoadNextLevel", this, &LoadingComponent::LoadNextLevel);
}

void LoadingComponent::setMapNameFromGlobalVars() { levelName = state::GlobalVars.mapChoosed; }

void LoadingComponent::hideAndSound() {
    object().setLocalPosition(kOutOfSight);
    object().setLocalScale(core::Vec3{0});
    if (!loadingAudio.empty())
        if (auto* source = object().get<audio::AudioSource>()) source->play();
}

void LoadingComponent::LoadNextLevel() {
    // Cleared first, so that after every early return the flag says this call loaded nothing.
    loadStarted_ = false;
    scene::Object* popup = nullptr;
    if (levelName == kOnlineStartScene) {
        if (!InternetCheckController::isInternetConnected) {
            AlertMessagePopUpController::show(world(), kNoInternetMessage);
            return;
        }
    } else {
        popup = world().instantiate(kLoadingScenePopUp);
    }
    if (loadSceneLocked) return;
    // The way back to the main menu saves the game and goes through an intermediate scene.
    // `levelName` itself is overwritten, so the lookup below checks that scene.
    if (DontDestroyPlayerInst && levelName == kMainMenu) {
        state::GlobalVars.SaveGameData();
        levelName = kLoadingMainMenu;
    }
    if (!world().registry().findScene(levelName)) {
        core::logWarning("There is no scene \"{}\" to load", levelName);
        // With no load to follow, the popup would otherwise stay on screen.
        if (popup) popup->destroy();
        return;
    }
    hideAndSound();
    world().loadSceneAsync(levelName);
    loadStarted_ = true;
    loadSceneLocked = true;
    callAfter("unlockLoadScene", secondsToNotLoadScene, &LoadingComponent::unlockLoadScene);
}

void LoadingComponent::LoadBackScene() {
    hideAndSound();
    // The whole hierarchy is kept, so this object and its sound outlast the scene change.
    object().root().keepAcrossScenes();
    world().loadSceneAsync(backSceneName);
}

} // namespace menus
