#pragma once

#include "menus/LoadingComponent.h"

#include <vector>

// The map-loading scene "LoadingMenu": shows the panel of the chosen map (the first of `listOfMaps` whose object
// name contains `GlobalVars::mapChoosed`) and a second later asks the loader for the map's scene. With no panel for
// the map, or no scene for it, the player is taken back to "MainMenu" rather than left waiting.
namespace menus {

class LoadingMenuController : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> listOfMaps;
    core::Handle<LoadingComponent> LoadingComponentInst;

    static constexpr float kSecondsBeforeLoad = 1;

    void startLoading();

protected:
    void onStart() override;

private:
    void returnToMainMenu();
};

} // namespace menus
