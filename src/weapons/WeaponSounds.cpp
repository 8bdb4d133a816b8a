/*
 * Answers "Sound" messages by playing the named recipe as a one-shot on the object's AudioSource,
 * adding one if there is none.
 */
#include "weapons/WeaponSounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace weapons {

void WeaponSounds::play(const std::string& recipe) {
    if (!world().findSystem<audio::AudioSystem>()) return;
    audio::AudioSource* source = object().get<audio::AudioSource>();
    if (!source) {
        // Volume and blend are read only here: set them before the first sound, as later changes
        // do not reach the source.
        source = &object().addConfigured<audio::AudioSource>([&](audio::AudioSource& made) {
            made.playOnAwake = false;
            made.spatialBlend = spatialBlend;
            made.volume = volume;
        });
    }
    source->playOneShot(recipe);
}

void WeaponSounds::answer(scene::Message& message) {
    message.on<std::string>("Sound", [this](const std::string& recipe) { play(recipe); });
}

} // namespace weapons
