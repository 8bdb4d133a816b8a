#pragma once

#include "platform/scene/Behaviour.h"

// A popup that hides itself after its closing fade, on the popup's root beside its UI group. It fades in from
// transparency 0 each time it is shown; `CloseThePopUp` (bound to its buttons) fades it out and deactivates it at the
// first fade notification that follows. A close request while closing, or on a popup without a group, is ignored.
namespace menus {

class PopUpMenuController : public scene::Behaviour {
public:
    float alphaFadeTime = 0.3f; // seconds
    bool isClosingStarted = false;

    void CloseThePopUp();
    void OnFadeOutFinished();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace menus
