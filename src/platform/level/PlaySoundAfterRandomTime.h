#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace audio {
class AudioSource;
}

// Sounds of a place now and then: a bell, a gull, a crane's clank. Once its object has an audio source it plays one
// of its clips, chosen at random, then waits a random time within the interval and plays again, for as long as it
// lives. The wait counts from when a sound starts, so an interval shorter than the clips cuts the one playing off.
// Seconds.
namespace level {

class PlaySoundAfterRandomTime : public scene::Behaviour {
public:
    std::vector<std::string> soundsArr;   // Sound recipes.
    core::Vec2 RandomTimeInterval{8, 20}; // Shortest and longest wait, both included.
    int soundChoosed = 0;
    float playSoundAfterTimeChoosed = 0;
    core::Handle<audio::AudioSource> audioSourceInst; // Kept once the object has one.

    void chooseSoundToPlay();

protected:
    void onStart() override;

private:
    scene::Routine waitForSource();

    core::Random random_{0x50D5};
};

} // namespace level
