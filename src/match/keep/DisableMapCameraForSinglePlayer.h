#pragma once

#include "platform/scene/Behaviour.h"

// On a map's overview camera: a single-player match has no use for it, so its object goes inactive when it starts.
namespace match {

class DisableMapCameraForSinglePlayer : public scene::Behaviour {
protected:
    void onStart() override;
};

} // namespace match
