#pragma once

#include "platform/scene/System.h"

#include <vector>

// Keeps what a loopback sound output mixes, frame by frame, for as long as the game time runs: add it to the world
// after the `AudioSystem`. While the output is not a loopback it keeps nothing.
//
//     world.addSystem<audio::AudioSystem>(audio::Output::Loopback);
//     auto& recording = world.addSystem<audio::Recording>();
//     ... frames ...
//     audio::measure(audio::mixDown(recording.stereo), audio::AudioSystem::kLoopbackRate);
namespace audio {

class Recording : public scene::System {
public:
    bool isOn = true;
    std::vector<float> stereo; // Interleaved, left first, at `AudioSystem::kLoopbackRate`.

    float seconds() const;
    void clear();

    void endFrame() override;

private:
    double owed_ = 0; // Samples of the frames so far not yet rendered, as a fraction.
};

} // namespace audio
