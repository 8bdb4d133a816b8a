/*
 * Keeps one volume for the whole process and adds the listener to the world's `AudioSystem` or
 * removes it as it is enabled or disabled; in a world without that system, both do nothing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Math.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/World.h"

namespace audio {
namespace {

float listenerVolume = 1;
const core::ResetOnRestart resetVolume{[] { listenerVolume = 1; }};

} // namespace

float AudioListener::volume() { return listenerVolume; }
// Out of range values are clamped: 1.5 is kept as 1.
void AudioListener::setVolume(float volume) { listenerVolume = core::clamp01(volume); }

void AudioListener::onEnable() {
    if (auto* system = world().findSystem<AudioSystem>()) system->addListener(*this);
}

void AudioListener::onDisable() {
    if (auto* system = world().findSystem<AudioSystem>()) system->removeListener(*this);
}

} // namespace audio
