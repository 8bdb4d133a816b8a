#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace first_person {
class PlayerEventHub;
}

// On a weapon without a scope: putting it away ends the player's `Zoom`, so that no zoom outlives the weapon that
// started it. It takes the player's hub from the match's registry once there is one.
namespace combat {

class DisableZoomNotSnipers : public scene::Behaviour {
public:
    core::Handle<first_person::PlayerEventHub> Player;

protected:
    void onDisable() override;
};

} // namespace combat
