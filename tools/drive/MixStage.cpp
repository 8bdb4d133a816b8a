/*
 * Plays one sound, loop or soundscape in a throwaway world and returns what a listener at the
 * origin hears, as a loudness or as mono samples. Each public function describes its sound in a
 * set-up callback; hear() builds the world, runs the callback, steps the frames and mixes the
 * recording down. No world outlives its call, so one measurement leaves no sources or listeners
 * behind for the next.
 */
#include "drive/MixStage.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Recording.h"
#include "platform/audio/Soundscape.h"
#include "platform/scene/World.h"

#include <functional>

namespace drive::mix {
namespace {

using audio::AudioSystem;

constexpr float kFrameSeconds = 1.0f / 60;
// Long enough for a step's or a shot's ring to die away.
constexpr float kOneSoundSeconds = 1.5f;

// The player's ears, 1.7 m over the ground at the origin.
constexpr core::Vec3 kEars{0, 1.7f, 0};

// Reports the same ground at every point, so the walker's position affects distance only.
class StepAcoustics : public audio::Acoustics {
public:
    audio::Ground ground = audio::Ground::Stone;
    audio::Ground groundAt(core::Vec3) const override { return ground; }
};

// The recorder and the listener are in place before setUp runs, so a sound started there is caught
// from its beginning. Time moves in fixed steps of 1/60 s and not by the clock: 1.5 s is about 90
// frames. With zero seconds no frame is run.
std::vector<float> hear(const std::function<void(scene::World&)>& setUp, float seconds) {
    scene::World world;
    world.addSystem<AudioSystem>(audio::Output::Loopback);
    auto& recording = world.addSystem<audio::Recording>();
    scene::Object& ears = world.create("Ears");
    ears.setPosition(kEars);
    ears.add<audio::AudioListener>();
    setUp(world);
    for (float time = 0; time < seconds; time += kFrameSeconds)
        world.runFrame(kFrameSeconds);
    return audio::mixDown(recording.stereo);
}

// The samples come from the loopback output, so its rate is the one to measure them at.
audio::Loudness measured(const std::vector<float>& mono) { return audio::measure(mono, AudioSystem::kLoopbackRate); }

} // namespace

audio::Loudness step(audio::Ground ground, audio::Gait gait, float metres) {
    return measured(hear(
        [&](scene::World& world) {
            world.create("Ground").addConfigured<StepAcoustics>(
                [&](StepAcoustics& acoustics) { acoustics.ground = ground; });
            scene::Object& walker = world.create("Walker");
            // The feet are on the ground and the ears 1.7 m above it, so the real distance is a
            // little more than metres: 3 m along the ground is about 3.45 m to the ears.
            walker.setPosition({0, 0, metres});
            auto& steps = walker.add<audio::Footsteps>();
            steps.gait = gait;
            steps.step();
        },
        kOneSoundSeconds));
}

audio::Loudness plain(std::string_view recipe, float volume) {
    return measured(hear(
        [&](scene::World& world) {
            // With playOnAwake off, the one-shot below is the only sound this source is told to
            // play.
            auto& source = world.create("Sound").addConfigured<audio::AudioSource>(
                [](audio::AudioSource& added) { added.playOnAwake = false; });
            source.volume = volume;
            source.playOneShot(recipe);
        },
        kOneSoundSeconds));
}

audio::Loudness placed(std::string_view recipe, float metres, float minDistance) {
    return measured(hear(
        [&](scene::World& world) {
            scene::Object& object = world.create("Sound");
            // Placed at ear height, so the distance to the ears is exactly metres, unlike in
            // step().
            object.setPosition(kEars + core::Vec3{0, 0, metres});
            auto& source = object.addConfigured<audio::AudioSource>([&](audio::AudioSource& added) {
                added.playOnAwake = false;
                added.spatialBlend = 1;
                added.minDistance = minDistance;
            });
            source.playOneShot(recipe);
        },
        kOneSoundSeconds));
}

std::vector<float> looped(std::string_view recipe, float seconds) {
    return hear(
        [&](scene::World& world) {
            // There is no play call here: playOnAwake keeps its default, where the other sources
            // turn it off.
            world.create("Loop").addConfigured<audio::AudioSource>([&](audio::AudioSource& source) {
                source.setClip(recipe);
                source.loop = true;
            });
        },
        seconds);
}

std::vector<float> scape(std::string_view name, float fader, float seconds) {
    return hear(
        [&](scene::World& world) {
            scene::Object& object = world.create("Scape");
            // The source goes on first, so that it already has the fader's volume when the
            // soundscape joins it on the same object.
            object.addConfigured<audio::AudioSource>([&](audio::AudioSource& source) {
                source.playOnAwake = false;
                source.volume = fader;
            });
            object.addConfigured<audio::Soundscape>([&](audio::Soundscape& added) { added.scape = std::string{name}; });
        },
        seconds);
}

} // namespace drive::mix
