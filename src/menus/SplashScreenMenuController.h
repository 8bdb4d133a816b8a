#pragma once

#include "platform/scene/Behaviour.h"

// The splash scene. Five seconds after it starts it opens, in this order of precedence, the privacy-and-terms popup
// (terms never accepted), the language chooser (no language chosen yet), or the loading popup and 0.3 s later the
// main menu.
namespace menus {

class SplashScreenMenuController : public scene::Behaviour {
public:
    static constexpr float kSplashSeconds = 5;
    static constexpr float kSecondsBeforeMainMenu = 0.3f;

    void startLoading();

    // Shows the loading popup on the behaviour's world and loads "MainMenu" directly 0.3 s later.
    static void loadMainMenuAfterPopup(scene::Behaviour& runner);

protected:
    void onStart() override;
};

// The privacy-and-terms popup: it records the acceptance as soon as it starts, hides its `privacyHolder` and goes on
// with the start: the language chooser, or the main menu.
class PrivacyPopUpController : public scene::Behaviour {
public:
    core::Handle<scene::Object> privacyHolder;

    void acceptTerms();

protected:
    void onStart() override;
};

// Quits the game, for a quit button.
class QuitButtonController : public scene::Behaviour {
public:
    void quitGameButtonClicked();
};

} // namespace menus
