#pragma once

#include "platform/scene/Behaviour.h"

namespace weapons {

// The counter on a menu model's kill tracker.
class HighPolyWeaponVisualKillTrackController : public scene::Behaviour {
public:
    core::Handle<scene::Object> killTrackText; // Carries the 3D text.

    void setKillsText(int kills);
};

} // namespace weapons
