#pragma once

#include "platform/scene/Behaviour.h"

// A popup that destroys itself after its closing fade: the same opening as `PopUpMenuController`, and
// `ClosePopUpMenu` (bound to its buttons) fades it out and destroys it at the next fade notification. Without a UI
// group the close destroys it at once.
namespace menus {

class CustomPopUpMenuController : public scene::Behaviour {
public:
    float alphaFadeTime = 0.3f; // seconds
    bool isClosingStarted = false;

    void openPopUpMenu();
    void ClosePopUpMenu();
    void OnFadeOutFinished();

protected:
    void onEnable() override { openPopUpMenu(); }
    void onDisable() override;
};

// The two editors' popups: the same behaviour under a type of their own, so that each editor can be found by it.
class AdjustControlsPopUpMenuController : public CustomPopUpMenuController {};
class CustomizeCrosshairPopUpMenuController : public CustomPopUpMenuController {};

// Destroys its own object, for the end of an animation.
class DestroyObjAfterAnim : public scene::Behaviour {
public:
    void DestroyMe();
};

} // namespace menus
