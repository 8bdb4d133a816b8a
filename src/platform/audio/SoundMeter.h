#pragma once

#include <filesystem>
#include <span>
#include <vector>

// Measures what is heard, as a developer checks a mix: loudness in decibels of full scale, and whether a sound
// repeats itself. Samples are within -1..1.
namespace audio {

// dBFS of an amplitude, with silence at -120.
float decibels(float amplitude);

struct Loudness {
    float peak = 0;    // The largest sample.
    float rms = 0;     // The root mean square of the whole.
    float loudest = 0; // The root mean square of the loudest 50 ms, which is how loud a step or a shot sounds.
};
Loudness measure(std::span<const float> mono, int sampleRate);

// Left and right averaged.
std::vector<float> mixDown(std::span<const float> stereo);

struct Repeat {
    float seconds = 0;  // The shift at which the sound is most like itself.
    float likeness = 0; // The normalised correlation there: 1 for a loop that repeats exactly, near 0 for none.
};

// The strongest repeat of a sound within shifts of `shortest` to `longest` seconds. Shifts that leave less than
// `shortest` seconds to compare are not counted. The middle frequencies weigh more than the bass, as they do to the
// ear.
Repeat strongestRepeat(std::span<const float> mono, int sampleRate, float shortest, float longest);

// Interleaved stereo as a 16-bit WAV file; false if it cannot be written.
bool writeWav(const std::filesystem::path& file, std::span<const float> stereo, int sampleRate);

} // namespace audio
