#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace audio {

// A finished sound: mono samples within -1..1 at one rate, whatever made them. Clips are shared, never changed.
class SoundClip {
public:
    static constexpr int kSampleRate = 44100;

    SoundClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);

    const std::string& name() const { return name_; }
    std::span<const float> samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

    // The samples as 16-bit integers, as the sound device takes them.
    std::vector<std::int16_t> pcm16() const;

    // The loudest sample's size, and the root mean square of the whole clip.
    float peak() const;
    float rms() const;

    // How loud the clip is around this moment, as a root mean square over a short window: the voice limit keeps the
    // sounds that are heard most.
    float loudnessAt(float seconds) const;

private:
    static constexpr float kLoudnessWindow = 0.05f;

    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    std::vector<float> loudness_; // One value per window.
};

using SoundClipRef = std::shared_ptr<const SoundClip>;

} // namespace audio
