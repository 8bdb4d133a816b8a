/*
 * Passes a source's calls on to the world's `AudioSystem`, which holds the playing voices, while
 * the source holds only settings. Disabling a source stops its one-shots too.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/scene/World.h"

namespace audio {

void AudioSource::setClip(std::string_view recipe) { clip = SoundLibrary::clip(recipe); }

void AudioSource::play() { world().system<AudioSystem>().play(*this); }

void AudioSource::stop() {
    // The system is looked up as optional, since `onDisable` also comes through here and a world
    // without one has nothing to stop.
    if (auto* system = world().findSystem<AudioSystem>()) system->stop(*this);
}

void AudioSource::playOneShot(SoundClipRef oneShot, float volumeScale) {
    // The check for an active source belongs here, because the system's `playOneShot` makes none,
    // unlike its `play`.
    if (oneShot && isActiveAndEnabled())
        world().system<AudioSystem>().playOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::playOneShot(std::string_view recipe, float volumeScale) {
    playOneShot(SoundLibrary::clip(recipe), volumeScale);
}

bool AudioSource::isPlaying() const { return world().system<AudioSystem>().isPlaying(*this); }

float AudioSource::time() const { return world().system<AudioSystem>().timeOf(*this); }

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

} // namespace audio
