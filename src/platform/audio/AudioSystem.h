#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/System.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace audio {

class Acoustics;
class AudioListener;
class AudioSource;

// Where the world's sounds go.
enum class Output {
    Device,   // The system's sound device, or silence if there is none.
    Loopback, // Samples that the caller renders, as a test hears them.
    Silent,   // Nowhere; sounds keep their time all the same.
};

// The world's sounds on OpenAL Soft. Every sound that plays is a voice; the loudest and most important of them, up
// to the device's voice limit, are heard, and the others go on silently, keeping their time, until they are heard
// again or end. Each frame's end brings what is heard up to date with the sources and the listener.
//
// The mix has headroom and a limiter: many loud sounds at once grow louder without ever clipping. With the map's
// `Acoustics`, a placed sound finds its way to the ears: from indoors it is heard through the doorway, muffled.
class AudioSystem : public scene::System {
public:
    explicit AudioSystem(Output output = Output::Device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static constexpr int kVoiceLimit = 32;
    static constexpr int kLoopbackRate = 44100;

    bool hasDevice() const;
    bool rendersOnRequest() const; // A loopback output with its device.

    // Sends what is heard elsewhere from now on. Sounds that play go on where they are, and are heard there from the
    // next frame's end.
    void setOutput(Output output);

    // The map's, while one is enabled.
    const Acoustics* acoustics() const { return acoustics_.get(); }

    // A sound at a point in the world that belongs to no object, such as an impact or a step: at full volume within
    // `minDistance` metres, halving with each doubling beyond.
    void playAt(SoundClipRef clip, core::Vec3 position, float volume = 1, float pitch = 1, float minDistance = 1);
    void playAt(std::string_view recipe, core::Vec3 position, float volume = 1, float pitch = 1, float minDistance = 1);

    // Voices that are sounding, heard or not, and those that are heard.
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    int audibleVoiceCount() const;

    // Only for `Output::Loopback`: mixes the next frames as interleaved stereo, left first.
    void render(std::span<float> stereo);

    void endFrame() override;

private:
    friend class Acoustics;
    friend class AudioListener;
    friend class AudioSource;

    struct Device;
    struct Voice;

    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);

    void play(AudioSource& source);
    void playOneShot(AudioSource& source, SoundClipRef clip, float volumeScale);
    void stop(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    float timeOf(const AudioSource& source) const;

    Voice* mainVoiceOf(const AudioSource& source) const;
    void start(std::unique_ptr<Voice> voice);
    void release(Voice& voice);
    void update(float realSeconds);

    void open(Output output);

    std::unique_ptr<Device> device_;
    core::Handle<const Acoustics> acoustics_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<core::Handle<AudioListener>> listeners_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace audio
