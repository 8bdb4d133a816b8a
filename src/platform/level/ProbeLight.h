#pragma once

#include "platform/level/BakedLight.h"
#include "platform/scene/Behaviour.h"

// Lends the renderer a map's baked light probes while the map stands, so that soldiers, weapons, pick-ups and the
// player's own hands are darker in a doorway or under an awning than in the open sun. It sits on the map's root and
// owns the probes; when the map goes, the renderer goes back to the open sky.
namespace level {

class ProbeLight : public scene::Behaviour {
public:
    LightProbes probes;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace level
