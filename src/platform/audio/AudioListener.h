#pragma once

#include "platform/scene/Behaviour.h"

namespace audio {

// The ears of the scene: sounds are placed and attenuated around the object that carries it. With several, the one
// enabled last hears; with none, the world's origin does.
class AudioListener : public scene::Behaviour {
public:
    // The volume of everything heard, within 0..1; 0 silences the game at once, sounds already playing included.
    // It belongs to the process, as the player's sound setting does, and outlasts scenes.
    static float volume();
    static void setVolume(float volume);

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace audio
