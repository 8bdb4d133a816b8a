#include "platform/bots/BotAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"

namespace bots {

void BotAudio::answer(scene::Message& message) { message.on("botPlayDeathSound", this, &BotAudio::botPlayDeathSound); }

void BotAudio::botPlayDeathSound() {
    auto* source = object().get<audio::AudioSource>();
    if (!source || deathSounds.empty()) return;
    source->spatialBlend = 1;
    // What is only heard draws from a source of its own, so that the game's course does not depend on sound.
    static core::Random heard{0x5eed};
    source->playOneShot(heard.pick(deathSounds));
}

void BotAudio::playHurt() {
    auto* source = object().get<audio::AudioSource>();
    static core::Random heard{0x4a11};
    if (!source || hurtSounds.empty() || !soundEnabled || heard.value() > chanceForSound) return;
    source->spatialBlend = 0;
    source->playOneShot(heard.pick(hurtSounds));
}

} // namespace bots
