/*
 * Records the game's sound between two script commands and checks how loud it was. The commands
 * share one Listening: start switches the audio output to loopback and turns the Recording system
 * on, stop silences the output, writes the file and keeps the measured loudness, and the
 * expectations read that loudness.
 */
#include "drive/SoundCommands.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Recording.h"
#include "platform/audio/SoundMeter.h"
#include "platform/scene/World.h"

namespace drive {
namespace {

// A non-empty file means that a recording is running; last stays empty until a recording has been
// written, and then outlives it for the expectations.
struct Listening {
    std::string file;
    std::optional<audio::Loudness> last;
};

// The system is added on first use, so both start and stop reach the same one.
audio::Recording& recordingOf(Driver& driver) {
    scene::World& world = driver.world();
    if (auto* recording = world.findSystem<audio::Recording>()) return *recording;
    return world.addSystem<audio::Recording>();
}

void start(Driver& driver, Listening& listening, std::string file) {
    if (!file.ends_with(".wav")) throw Failure{"a recording is written as a .wav file"};
    if (!listening.file.empty()) throw Failure{fmt::format("{} is still being recorded", listening.file)};
    auto& system = driver.world().system<audio::AudioSystem>();
    system.setOutput(audio::Output::Loopback);
    if (!system.rendersOnRequest()) throw Failure{"this machine has no sound library to record with"};
    audio::Recording& recording = recordingOf(driver);
    recording.clear();
    recording.isOn = true;
    // Set last, so that a failure above does not count as a running recording.
    listening.file = std::move(file);
}

void stop(Driver& driver, Listening& listening) {
    if (listening.file.empty()) throw Failure{"nothing is being recorded"};
    audio::Recording& recording = recordingOf(driver);
    recording.isOn = false;
    driver.world().system<audio::AudioSystem>().setOutput(audio::Output::Silent);
    // The name is cleared before writing: if the file cannot be written, the command fails but a
    // new recording can still start.
    const std::string file = std::exchange(listening.file, {});
    if (!audio::writeWav(file, recording.stereo, audio::AudioSystem::kLoopbackRate))
        throw Failure{fmt::format("{} cannot be written", file)};
    const audio::Loudness loudness =
        audio::measure(audio::mixDown(recording.stereo), audio::AudioSystem::kLoopbackRate);
    listening.last = loudness;
    driver.output() << fmt::format(
        "recorded {:.1f} s to {}: peak {:.1f} dBFS, loudest 50 ms {:.1f} dBFS, rms {:.1f} dBFS\n", recording.seconds(),
        file, audio::decibels(loudness.peak), audio::decibels(loudness.loudest), audio::decibels(loudness.rms));
    // Cleared only after the message, which still reads the recording's length.
    recording.clear();
}

void expectPeak(const Listening& listening, bool above, float decibels) {
    if (!listening.last) throw Failure{"nothing was recorded yet"};
    const float peak = audio::decibels(listening.last->peak);
    // Both limits are strict: a peak of exactly -20 dBFS fails "above -20" and "below -20" alike.
    if (above ? peak <= decibels : peak >= decibels)
        throw Failure{fmt::format("the recording's peak is {:.1f} dBFS", peak)};
}

} // namespace

void addSoundCommands(Driver& driver) {
    auto listening = std::make_shared<Listening>();
    driver.addCommand("record stop", [&driver, listening](Arguments&) { stop(driver, *listening); });
    driver.addCommand("record",
                      [&driver, listening](Arguments& arguments) { start(driver, *listening, arguments.text()); });
    driver.addCommand("expect recorded peak above",
                      [listening](Arguments& arguments) { expectPeak(*listening, true, arguments.number()); });
    driver.addCommand("expect recorded peak below",
                      [listening](Arguments& arguments) { expectPeak(*listening, false, arguments.number()); });
}

} // namespace drive
