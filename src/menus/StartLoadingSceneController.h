#pragma once

#include "menus/LoadingComponent.h"

// The first scene's start: it applies the stored sound setting as soon as the stored state is loaded, records the
// screen's default resolution and a second later asks the loader for the splash scene.
namespace menus {

class StartLoadingSceneController : public scene::Behaviour {
public:
    core::Handle<LoadingComponent> LoadingComponentInst;

    static constexpr float kSecondsBeforeSplash = 1;

    void startLoading();

    // Sets `GlobalVars::defaultResolution` to the screen's size unless both of its coordinates are set.
    static void recordDefaultResolution(scene::World& world);

    // The listener's volume from the stored sound setting.
    static void applySoundSetting();

protected:
    void onStart() override;
};

} // namespace menus
