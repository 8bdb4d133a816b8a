#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string_view>

// A message with a close button that works only after a lock of 3 s, so that a player tapping fast reads it. The
// creator instantiates "Prefabs/AlertMessagePopUp" and writes the message into `alertMessageText`. The alert outlives
// scene changes until it is closed, and is destroyed after its closing fade of 0.5 s. While locked, the close button
// shows its disabled look.
namespace menus {

inline constexpr std::string_view kAlertMessagePopUp = "Prefabs/AlertMessagePopUp";
inline constexpr std::string_view kNoInternetMessage = "No Internet Connection!";

class AlertMessagePopUpController : public scene::Behaviour {
public:
    core::Handle<ui::Text> alertMessageText;
    core::Handle<ui::Button> closeButton; // Optional; shown disabled while locked.
    bool isButtonUnloced = false;
    bool isAutoUnlockActivated = true;
    float alphaFadeTime = 0.5f; // seconds
    bool isClosingStarted = false;

    static constexpr float kLockSeconds = 3;

    // Creates an alert from its template with the message; null where the template is missing.
    static AlertMessagePopUpController* show(scene::World& world, std::string_view message);

    void DestroyClicked();
    void OnClosing();
    void OnFadeOutFinished();
    void stopAutoUnlockButton(bool isAutoUnlockActive) { isAutoUnlockActivated = isAutoUnlockActive; }

protected:
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    scene::Routine unlockAfterLock();
};

} // namespace menus
