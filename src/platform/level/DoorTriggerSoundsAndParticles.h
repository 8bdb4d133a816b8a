#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace audio {
class AudioSource;
}
namespace render {
class ParticleSystem;
}

// What changes as the player steps through a doorway: the sounds of the open air grow quiet indoors and the weather's
// particles stop, and both come back outside. It answers the messages "onGoingInside" and "onGoingOutside", which the
// doorway's two zones send (see TriggerCallingFunction).
namespace level {

class DoorTriggerSoundsAndParticles : public scene::Behaviour {
public:
    std::vector<core::Handle<audio::AudioSource>> soundsToAdjustDown;
    std::vector<core::Handle<render::ParticleSystem>> particlesToStop;
    float volumeDownNum = 0.2f;
    float volumeMaxNum = 0.6f;

    void onGoingInside();
    void onGoingOutside();

protected:
    void answer(scene::Message& message) override;
};

} // namespace level
