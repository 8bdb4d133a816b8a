#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace ui {
class Text;
}

// The frame-time panel of the match HUD, switched on and off by a button: while shown it reads the smoothed frame
// time as milliseconds and frames a second, "16.7 ms (60 fps)". A ping panel beside it has nothing to show in a
// match against bots; its switch only shows and hides it.
namespace match {

class InGameInfoPopUpController : public scene::Behaviour {
public:
    core::Handle<scene::Object> FPS_Holder;
    core::Handle<ui::Text> FPS_Text;
    core::Handle<scene::Object> Ping_Holder;
    core::Handle<ui::Text> Ping_Text;
    float deltaTime = 0;
    int counter = 0;

    // The panel's line for a frame time in seconds.
    static std::string frameTimeText(float seconds);

    void fpsInfoCalled();
    void pingInfoCalled();

protected:
    void onUpdate() override;
};

} // namespace match
