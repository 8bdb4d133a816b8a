#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

// The base of a HUD that shows what the player's hub reports: it finds the hub among the children of its object's
// root (or takes the one it is given), hears the hub's `HUDText` hints while enabled, and leaves the drawing to the
// game's HUD, which lays out its own labels. `ShowTips` switches the hints off.
namespace first_person {

class PlayerEventHub;

class HudOverlayBase : public scene::Behaviour {
public:
    core::Handle<PlayerEventHub> m_PlayerEventHandler;
    bool ShowTips = true;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    virtual void OnMessage_HUDText(const std::string& message) = 0;
};

} // namespace first_person
