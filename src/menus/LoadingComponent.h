#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <string>

// The scene loader that every scene of the game's own flow holds. A change of scene is a request to it: write the
// next scene's name into `levelName` (or call a setter) and send its object the message "LoadNextLevel".
//
// A request shows the shared loading popup, then, unless a load started less than `secondsToNotLoadScene` ago,
// begins the asynchronous load. From a match scene (`DontDestroyPlayerInst` set) a return to "MainMenu" saves and goes
// through "LoadingMainMenu", which tears the match's kept objects down. The online start scene needs the internet
// flag and shows the "No Internet Connection!" alert without it.
//
// Where no load can start at all (no such scene), the loading popup of that request comes down again, nothing is
// locked, and `loadStarted()` stays false, so that the caller can take its own mask down or go elsewhere.
namespace menus {

class LoadingComponent : public scene::Behaviour {
public:
    std::string levelName;
    std::string backSceneName;
    core::Handle<scene::Object> DontDestroyPlayerInst;
    float secondsToNotLoadScene = 3;
    bool loadSceneLocked = false;
    std::string loadingAudio; // Sound recipe; empty for none.

    // Where a loading bar would stand; with `normalized` both coordinates are kept within 0..1.
    core::Vec2 loadingBarPosition{0, 0};
    bool normalized = false;

    void LoadNextLevel();
    void setSceneToLoadNext(std::string_view sceneName) { levelName = sceneName; }
    void setMapNameFromGlobalVars();
    void unlockLoadScene() { loadSceneLocked = false; }
    void LoadBackScene();

    // Whether the last request began a scene load.
    bool loadStarted() const { return loadStarted_; }

protected:
    void onCreate() override;
    void onUpdate() override;
    void answer(scene::Message& message) override;

private:
    void hideAndSound();

    bool loadStarted_ = false;
};

} // namespace menus
