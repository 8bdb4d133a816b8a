#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Behaviour.h"

#include <string_view>

namespace audio {

// A sound that comes from its object. Set the fields before the object wakes or at any time after: changes reach
// what is playing within the frame. The world needs an `AudioSystem`; with no sound device nothing is heard, and
// sounds still start, keep their time and end as they would.
//
//     auto& source = gun.add<audio::AudioSource>();
//     source.spatialBlend = 1;
//     source.playOneShot("shots/rifle");
class AudioSource : public scene::Behaviour {
public:
    SoundClipRef clip;
    float volume = 1; // 0..1
    float pitch = 1;  // Speed and pitch together; 2 is an octave up and twice as fast.
    bool loop = false;
    float spatialBlend = 0;  // 0 plays as it is, in both ears; 1 places it at the object, with attenuation.
    float minDistance = 1;   // Metres within which a placed sound is at full volume; it halves with each doubling.
    float maxDistance = 500; // Metres beyond which it grows no quieter.
    int priority = kDefaultPriority; // 0 is the most important; under the voice limit the least important goes.
    bool playOnAwake = true;
    bool mute = false;

    static constexpr int kDefaultPriority = 128;

    // The recipe's clip, made on first use.
    void setClip(std::string_view recipe);

    // Starts the clip from its beginning, replacing what this source's `play` started before.
    void play();
    void stop(); // One-shots too.

    // Plays a clip over whatever is playing, once, at the source's volume times the scale.
    void playOneShot(SoundClipRef clip, float volumeScale = 1);
    void playOneShot(std::string_view recipe, float volumeScale = 1);

    // Whether anything that this source started is still sounding, one-shots included.
    bool isPlaying() const;

    // Seconds into the clip that `play` started.
    float time() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace audio
