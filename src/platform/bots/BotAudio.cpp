#include "platform/bots/BotAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"

namespace bots {
namespace {

// What is only heard draws from sources of its own, so that the game's course does not depend on sound; they start
// again with each game, so that the same seed also sounds the same.
constexpr std::uint64_t kDeathSeed = 0x5eed;
constexpr std::uint64_t kHurtSeed = 0x4a11;
core::Random deathHeard{kDeathSeed};
core::Random hurtHeard{kHurtSeed};
const core::ResetOnRestart resetHeard{[] {
    deathHeard = core::Random{kDeathSeed};
    hurtHeard = core::Random{kHurtSeed};
}};

} // namespace

void BotAudio::answer(scene::Message& message) { message.on("botPlayDeathSound", this, &BotAudio::botPlayDeathSound); }

void BotAudio::botPlayDeathSound() {
    auto* source = object().get<audio::AudioSource>();
    if (!source || deathSounds.empty()) return;
    source->spatialBlend = 1;
    source->playOneShot(deathHeard.pick(deathSounds));
}

void BotAudio::playHurt() {
    auto* source = object().get<audio::AudioSource>();
    if (!source || hurtSounds.empty() || !soundEnabled || hurtHeard.value() > chanceForSound) return;
    source->spatialBlend = 0;
    source->playOneShot(hurtHeard.pick(hurtSounds));
}

} // namespace bots
