#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/CanvasGroup.h"

namespace menus {

// The "no internet connection" popup: it fades in when enabled, and its close button fades it out and destroys it.
// Without a group of its own it opens and closes at once. A second press while it closes does nothing.
class NoInternetConnectionController : public scene::Behaviour {
public:
    float alphaFadeTime = 0.5f; // Seconds.
    bool isClosingStarted = false;

    void closeButtonClicked();

protected:
    void onEnable() override;

private:
    scene::Routine fade(float from, float to, bool thenDestroy);
    void OnFadeOutFinished();
};

} // namespace menus
