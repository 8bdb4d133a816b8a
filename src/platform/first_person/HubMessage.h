#pragma once

#include "platform/core/Event.h"

// A notice to the player's parts, such as a hit that shakes the head ("HeadImpact") or a hint for the HUD ("HUDText").
// Every part that subscribed hears it, in the order they subscribed; it needs no listener.
//
//     hub.HeadImpact.subscribe(this, &PlayerCamera::onHeadImpact);
//     hub.HeadImpact.send(0.4f);
namespace first_person {

template <class... Args>
class HubMessage : public core::Event<Args...> {
public:
    void send(Args... args) const { this->raise(args...); }
};

} // namespace first_person
