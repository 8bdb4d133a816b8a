#pragma once

#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace bots {

// A bot's voice and body sounds, through the audio source on its root object. The death sound always plays, placed at
// the bot; its other sounds only while `soundEnabled`, with `chanceForSound`, in both ears.
class BotAudio : public scene::Behaviour {
public:
    std::vector<std::string> deathSounds; // Sound recipes, one chosen at random.
    std::vector<std::string> hurtSounds;
    bool soundEnabled = true;
    float chanceForSound = 0.5f;

    // Also the answer to the named message "botPlayDeathSound".
    void botPlayDeathSound();
    void playHurt();

protected:
    void answer(scene::Message& message) override;
};

} // namespace bots
