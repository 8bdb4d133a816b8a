#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/System.h"

#include <string>
#include <string_view>
#include <vector>

namespace window {

// The game's view of the process and the screen around it. It works without a window: a window, or a script in its
// place, reports to it and follows its wishes.
class Application : public scene::System {
public:
    explicit Application(core::IVec2 screenSize) : screenSize_(screenSize) {}

    // In pixels. Fingers and the UI use this size, whatever resolution the scene is drawn at.
    core::IVec2 screenSize() const { return screenSize_; }
    void setScreenSize(core::IVec2 size) { screenSize_ = size; }

    bool hasFocus() const { return hasFocus_; }
    void setFocus(bool hasFocus);
    core::Event<bool> focusChanged;

    void quit() { wantsToQuit_ = true; }
    bool wantsToQuit() const { return wantsToQuit_; }

    // Asks for the address to open in the user's browser. Only http and https addresses are taken; anything else is
    // refused, logged and gives false. The window opens the taken ones after the frame.
    bool openLink(std::string_view url);
    std::vector<std::string> takeLinks() { return std::exchange(links_, {}); }

private:
    core::IVec2 screenSize_;
    bool hasFocus_ = true;
    bool wantsToQuit_ = false;
    std::vector<std::string> links_;
};

} // namespace window
