/*
 * Bounds a clip's samples and measures their loudness window by window once, in the constructor.
 * The other methods rely on those bounds and only read.
 */
#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cmath>

namespace audio {

// A rate of at least 1 keeps `length()` from dividing by zero.
SoundClip::SoundClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(std::max(sampleRate, 1)) {
    // The finite test comes first because a clamp lets NaN through, and one NaN would spoil every
    // sum it enters.
    for (float& sample : samples_)
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    // At 44100 a window is 2205 samples; the minimum of one keeps the loop below advancing.
    const auto window = static_cast<std::size_t>(std::max(1.0f, kLoudnessWindow * static_cast<float>(sampleRate_)));
    for (std::size_t start = 0; start < samples_.size(); start += window) {
        const std::size_t end = std::min(samples_.size(), start + window);
        double sum = 0;
        for (std::size_t index = start; index < end; ++index)
            sum += static_cast<double>(samples_[index]) * samples_[index];
        // The last window may be short, so it is averaged over its own length.
        loudness_.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(end - start))));
    }
}

std::vector<std::int16_t> SoundClip::pcm16() const {
    std::vector<std::int16_t> pcm(samples_.size());
    std::ranges::transform(samples_, pcm.begin(),
                           [](float sample) { return static_cast<std::int16_t>(std::lround(sample * 32767.0f)); });
    return pcm;
}

float SoundClip::peak() const {
    float peak = 0;
    for (const float sample : samples_)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float SoundClip::rms() const {
    double sum = 0;
    for (const float sample : samples_)
        sum += static_cast<double>(sample) * sample;
    return samples_.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

float SoundClip::loudnessAt(float seconds) const {
    // Negative times leave before the cast to an unsigned index, which could not hold them. Past
    // the end the answer is silence too.
    if (loudness_.empty() || seconds < 0) return 0;
    const auto index = static_cast<std::size_t>(seconds / kLoudnessWindow);
    return index < loudness_.size() ? loudness_[index] : 0;
}

} // namespace audio
