#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace audio {

class AudioSource;

// A sound that goes on without audibly repeating: the map's open air, the menu's music. It is a file under
// assets/sounds/scapes/ of beds, loops of different lengths that play together, and calls, short sounds now and
// then at random:
//
//     {
//         "beds": [{"sound": "ambience/town_air",  // a recipe that loops
//                   "volume": 0.8,
//                   "swell": 0.3, "swellSeconds": 13, // the volume rises and falls by this share, never quite the same
//                   "drift": 0.02}],                 // and so does the pitch (0 for music, which must keep time)
//         "calls": [{"sounds": ["ambience/sparrow", "ambience/finch"], "every": [3, 9],   // seconds between calls
//                    "volume": [0.2, 0.5], "pitch": [0.9, 1.1]}]                           // each one's, at random
//     }
//
// Beds of lengths that share no short common multiple line up again only after many minutes, and a bed's swell and
// drift move on two periods whose ratio is irrational, so even one bed is never heard twice the same. The audio
// source on the same object is the fader: its volume scales everything here (a doorway turns it down indoors).
class Soundscape : public scene::Behaviour {
public:
    std::string scape; // "scapes/town"

    // Every recipe that the scape plays, so that a loading screen can make them beforehand.
    static std::vector<std::string> soundsOf(std::string_view scape);

    static std::string pathOf(std::string_view scape);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    struct Bed {
        core::Handle<AudioSource> source;
        float volume = 1;
        float swell = 0;
        float swellSeconds = 10;
        float drift = 0;
        float phase = 0;
    };
    struct Call {
        std::vector<std::string> sounds;
        core::Vec2 every{5, 10};
        core::Vec2 volume{0.5f, 0.5f};
        core::Vec2 pitch{1, 1};
        float next = 0;
    };

    float fader() const;
    void sound(Call& call);

    std::vector<Bed> beds_;
    std::vector<Call> calls_;
    core::Handle<AudioSource> callSource_;
    float time_ = 0;
    core::Random random_{0x5C4E};
};

} // namespace audio
