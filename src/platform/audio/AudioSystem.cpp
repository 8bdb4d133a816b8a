#include "platform/audio/AudioSystem.h"

#include "platform/audio/Acoustics.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace audio {
namespace {

using core::Quat;
using core::Vec3;

// More voices than this are not kept even silently: the least important are dropped.
constexpr std::size_t kMostVoices = 256;

// A voice that is heard counts as this much louder when voices are ranked, so that two of nearly equal loudness do
// not take turns being heard from frame to frame.
constexpr float kHeardBonus = 1.5f;

// Every voice is this much quieter in the mix than its clip, and the limiter catches what still adds up past full
// scale: ten shots at once stay clean.
constexpr float kMixHeadroom = 0.7f;

// A sound behind walls loses this much of its loudness, and more of its highs.
constexpr float kMuffledGain = 0.45f;
constexpr float kMuffledHighs = 0.15f;

// OpenAL takes no pitch of 0 or below; a source at pitch 0 keeps still silently.
constexpr float kLowestPitch = 0.01f;

// Whether this process has looked for a sound device and found none. Looking again would only repeat what the sound
// libraries write to standard error about it.
bool deviceIsMissing = false;

ALCdevice* openDevice() {
    if (deviceIsMissing) return nullptr;
    // The library's own log would only repeat, less plainly, what a missing device leads to here.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    deviceIsMissing = device == nullptr;
    return device;
}

float attenuation(float distance, float minDistance, float maxDistance) {
    const float nearest = std::max(minDistance, 0.001f);
    const float clamped = std::clamp(distance, nearest, std::max(maxDistance, nearest));
    return nearest / clamped;
}

} // namespace

struct AudioSystem::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    std::vector<ALuint> freeSources;
    ALuint muffle = 0; // A low-pass filter, where the device has them; 0 where it has not.
    struct Buffer {
        std::weak_ptr<const SoundClip> clip;
        ALuint name = 0;
    };
    std::unordered_map<const SoundClip*, Buffer> buffers;

    ~Device() {
        if (context) {
            alcMakeContextCurrent(context);
            alDeleteSources(static_cast<ALsizei>(freeSources.size()), freeSources.data());
            if (muffle) alDeleteFilters(1, &muffle);
            for (const auto& [clip, buffer] : buffers)
                alDeleteBuffers(1, &buffer.name);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALuint bufferOf(const SoundClipRef& clip) {
        const auto found = buffers.find(clip.get());
        if (found != buffers.end() && found->second.clip.lock() == clip) return found->second.name;
        if (found != buffers.end()) {
            alDeleteBuffers(1, &found->second.name);
            buffers.erase(found);
        }
        ALuint name = 0;
        alGenBuffers(1, &name);
        const std::vector<std::int16_t> pcm = clip->pcm16();
        alBufferData(name, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                     clip->sampleRate());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &name);
            return 0;
        }
        buffers[clip.get()] = {clip, name};
        return name;
    }

    // Buffers whose clips are gone; no voice can be using them, since voices keep their clips.
    void dropUnusedBuffers() {
        std::erase_if(buffers, [](const auto& entry) {
            if (!entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }
};

struct AudioSystem::Voice {
    SoundClipRef clip;
    core::Handle<const AudioSource> source;
    bool hasSource = false; // False for a sound at a point.
    bool isMain = false;    // Started by the source's `play`, rather than a one-shot.
    Vec3 position;
    float volume = 1;
    float volumeScale = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 1;
    float minDistance = 1;
    float maxDistance = 500;
    int priority = AudioSource::kDefaultPriority;
    std::uint64_t order = 0;

    double time = 0; // Seconds into the clip, unwrapped for a loop.
    float gain = 0;  // What the listener hears of it, attenuation included.
    float muffled = 0;
    Vec3 heardFrom; // Direction in the listener's frame, in OpenAL's axes.
    ALuint al = 0;  // 0 while it is not heard.
    bool playing = false;
    bool fresh = true; // Started since the last update: it begins at its beginning.

    float length() const { return clip->length(); }
    bool hasEnded() const { return !loop && time >= length(); }
    double clipTime() const { return loop && length() > 0 ? std::fmod(time, static_cast<double>(length())) : time; }
    float audibility() const {
        return gain * std::max(clip->loudnessAt(static_cast<float>(clipTime())), 1e-4f) * (al ? kHeardBonus : 1);
    }
};

AudioSystem::AudioSystem(Output output) { open(output); }

void AudioSystem::setOutput(Output output) {
    for (const auto& voice : voices_)
        release(*voice);
    device_.reset();
    open(output);
}

void AudioSystem::open(Output output) {
    if (output == Output::Silent) return;
    auto device = std::make_unique<Device>();
    if (output == Output::Loopback) {
        device->loopback = true;
        device->device = alcLoopbackOpenDeviceSOFT(nullptr);
    } else {
        device->device = openDevice();
    }
    if (!device->device) {
        core::logInfo("there is no sound device, so the game is silent");
        return;
    }
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (device->loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE});
    }
    attributes.push_back(0);
    device->context = alcCreateContext(device->device, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        core::logWarning("the sound device refuses a context, so the game is silent");
        return;
    }
    // Distance is attenuated here, where the blend between placed and plain sound is known.
    alDistanceModel(AL_NONE);
    for (int index = 0; index < kVoiceLimit; ++index) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        device->freeSources.push_back(source);
    }
    if (alcIsExtensionPresent(device->device, "ALC_EXT_EFX")) {
        alGenFilters(1, &device->muffle);
        alFilteri(device->muffle, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alFilterf(device->muffle, AL_LOWPASS_GAIN, 1);
        alFilterf(device->muffle, AL_LOWPASS_GAINHF, kMuffledHighs);
        if (alGetError() != AL_NO_ERROR) device->muffle = 0;
    }
    device_ = std::move(device);
}

AudioSystem::~AudioSystem() {
    for (const auto& voice : voices_)
        release(*voice);
}

bool AudioSystem::hasDevice() const { return device_ != nullptr; }

bool AudioSystem::rendersOnRequest() const { return device_ && device_->loopback; }

int AudioSystem::audibleVoiceCount() const {
    return static_cast<int>(std::ranges::count_if(voices_, [](const auto& voice) { return voice->al != 0; }));
}

void AudioSystem::addListener(AudioListener& listener) { listeners_.emplace_back(&listener); }

void AudioSystem::removeListener(AudioListener& listener) {
    std::erase_if(listeners_, [&](const auto& entry) { return !entry || entry.get() == &listener; });
}

AudioSystem::Voice* AudioSystem::mainVoiceOf(const AudioSource& source) const {
    for (const auto& voice : voices_) {
        if (voice->isMain && voice->source.get() == &source) return voice.get();
    }
    return nullptr;
}

void AudioSystem::start(std::unique_ptr<Voice> voice) {
    if (!voice->clip || voice->clip->samples().empty()) return;
    voice->order = nextOrder_++;
    voices_.push_back(std::move(voice));
}

void AudioSystem::release(Voice& voice) {
    if (!voice.al) return;
    alSourceStop(voice.al);
    alSourcei(voice.al, AL_BUFFER, 0);
    if (device_->muffle) alSourcei(voice.al, AL_DIRECT_FILTER, AL_FILTER_NULL);
    device_->freeSources.push_back(std::exchange(voice.al, 0));
    voice.playing = false;
}

void AudioSystem::play(AudioSource& source) {
    stop(source);
    if (!source.isActiveAndEnabled()) return;
    auto voice = std::make_unique<Voice>();
    voice->clip = source.clip;
    voice->source = &source;
    voice->hasSource = true;
    voice->isMain = true;
    start(std::move(voice));
}

void AudioSystem::playOneShot(AudioSource& source, SoundClipRef clip, float volumeScale) {
    auto voice = std::make_unique<Voice>();
    voice->clip = std::move(clip);
    voice->source = &source;
    voice->hasSource = true;
    voice->volumeScale = std::max(volumeScale, 0.0f);
    start(std::move(voice));
}

void AudioSystem::playAt(SoundClipRef clip, Vec3 position, float volume, float pitch, float minDistance) {
    auto voice = std::make_unique<Voice>();
    voice->clip = std::move(clip);
    voice->position = position;
    voice->volume = core::clamp01(volume);
    voice->pitch = pitch;
    voice->minDistance = minDistance;
    start(std::move(voice));
}

void AudioSystem::playAt(std::string_view recipe, Vec3 position, float volume, float pitch, float minDistance) {
    playAt(SoundLibrary::clip(recipe), position, volume, pitch, minDistance);
}

void AudioSystem::stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const auto& voice) {
        if (voice->source.get() != &source) return false;
        release(*voice);
        return true;
    });
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_,
                               [&](const auto& voice) { return voice->source.get() == &source && !voice->hasEnded(); });
}

float AudioSystem::timeOf(const AudioSource& source) const {
    const Voice* voice = mainVoiceOf(source);
    return voice ? static_cast<float>(voice->clipTime()) : 0;
}

void AudioSystem::endFrame() { update(scene::world().time().realDelta()); }

void AudioSystem::update(float realSeconds) {
    if (device_) alcMakeContextCurrent(device_->context);

    // The listener's pose turns world positions into its own frame.
    std::erase_if(listeners_, [](const auto& listener) { return !listener; });
    Vec3 ears;
    Quat facing;
    if (!listeners_.empty()) {
        ears = listeners_.back()->object().position();
        facing = listeners_.back()->object().rotation();
    }
    const Quat toListener = glm::inverse(facing);
    const Acoustics* acoustics = acoustics_.get();

    for (auto& voice : voices_) {
        Voice& v = *voice;
        if (const AudioSource* source = v.source.get()) {
            v.position = source->object().position();
            v.volume = core::clamp01(source->volume) * (source->mute ? 0.0f : 1.0f);
            v.pitch = source->pitch;
            v.loop = v.isMain && source->loop;
            v.spatialBlend = core::clamp01(source->spatialBlend);
            v.minDistance = source->minDistance;
            v.maxDistance = source->maxDistance;
            v.priority = source->priority;
        }

        // Heard ones take their time from the device; the others keep it themselves.
        const float pitch = std::max(v.pitch, 0.0f);
        if (v.al) {
            ALint state = AL_STOPPED;
            alGetSourcei(v.al, AL_SOURCE_STATE, &state);
            ALfloat offset = 0;
            alGetSourcef(v.al, AL_SEC_OFFSET, &offset);
            if (v.playing && state == AL_STOPPED) {
                v.time = v.length();
            } else if (state == AL_PLAYING) {
                const double pass = v.loop && v.length() > 0 ? std::floor(v.time / v.length()) : 0;
                double advanced = pass * v.length() + offset;
                if (advanced + 1e-3 < v.time) advanced += v.length(); // It wrapped since the last frame.
                v.time = advanced;
            }
        } else if (!v.fresh) {
            v.time += static_cast<double>(realSeconds) * pitch;
        }
        v.fresh = false;

        SoundPath path{v.position, 0};
        if (acoustics && v.spatialBlend > 0) path = acoustics->pathTo(v.position, ears);
        v.muffled = core::clamp01(path.muffled) * v.spatialBlend;
        const Vec3 relative = toListener * (path.from - ears);
        const float distance = glm::length(relative);
        const float placed = attenuation(distance, v.minDistance, v.maxDistance);
        v.gain = v.volume * v.volumeScale * (1 - v.spatialBlend + v.spatialBlend * placed) *
                 (1 - v.muffled * (1 - kMuffledGain));
        // OpenAL looks down -z; this space looks down +z.
        const Vec3 direction = distance > 1e-4f ? relative / distance : core::kForward;
        const Vec3 blended = core::directionOf(core::lerp(core::kForward, direction, v.spatialBlend));
        v.heardFrom = {blended.x, blended.y, -blended.z};
    }

    // A voice whose source is gone ends with it.
    std::erase_if(voices_, [&](const auto& voice) {
        const bool orphaned = voice->hasSource && !voice->source.get();
        if (!voice->hasEnded() && !orphaned) return false;
        release(*voice);
        return true;
    });

    // The most important first, then the loudest, then the newest.
    std::vector<Voice*> ranked;
    for (const auto& voice : voices_)
        ranked.push_back(voice.get());
    std::ranges::stable_sort(ranked, [](const Voice* a, const Voice* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        const float loudA = a->audibility();
        const float loudB = b->audibility();
        if (loudA != loudB) return loudA > loudB;
        return a->order > b->order;
    });
    if (ranked.size() > kMostVoices) {
        for (std::size_t index = kMostVoices; index < ranked.size(); ++index)
            ranked[index]->time = ranked[index]->length(), ranked[index]->loop = false;
        const std::vector<Voice*> dropped(ranked.begin() + kMostVoices, ranked.end());
        std::erase_if(voices_, [&](const auto& voice) {
            if (std::ranges::find(dropped, voice.get()) == dropped.end()) return false;
            release(*voice);
            return true;
        });
        ranked.resize(kMostVoices);
    }
    if (!device_) return;

    const std::size_t heard = std::min(ranked.size(), static_cast<std::size_t>(kVoiceLimit));
    for (std::size_t index = heard; index < ranked.size(); ++index)
        release(*ranked[index]);
    for (std::size_t index = 0; index < heard; ++index) {
        Voice& v = *ranked[index];
        if (!v.al) {
            if (device_->freeSources.empty()) continue;
            const ALuint buffer = device_->bufferOf(v.clip);
            if (!buffer) continue;
            v.al = device_->freeSources.back();
            device_->freeSources.pop_back();
            alSourcei(v.al, AL_BUFFER, static_cast<ALint>(buffer));
            // A voice that resumes part way fades in; one that starts at the beginning starts at once, crack and all.
            if (v.clipTime() > 0) alSourcef(v.al, AL_SEC_OFFSET, static_cast<float>(v.clipTime()));
            v.playing = false;
        }
        alSourcef(v.al, AL_GAIN, v.gain * kMixHeadroom);
        alSourcef(v.al, AL_PITCH, std::max(v.pitch, kLowestPitch));
        alSourcei(v.al, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
        alSource3f(v.al, AL_POSITION, v.heardFrom.x, v.heardFrom.y, v.heardFrom.z);
        if (device_->muffle)
            alSourcei(v.al, AL_DIRECT_FILTER, v.muffled > 0.5f ? static_cast<ALint>(device_->muffle) : AL_FILTER_NULL);
        ALint state = AL_STOPPED;
        alGetSourcei(v.al, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING && v.pitch > 0) {
            alSourcePlay(v.al);
            v.playing = true;
        } else if (v.pitch <= 0 && state == AL_PLAYING) {
            alSourcePause(v.al);
        }
    }
    alListenerf(AL_GAIN, AudioListener::volume());
    device_->dropUnusedBuffers();
}

void AudioSystem::render(std::span<float> stereo) {
    if (!device_ || !device_->loopback) core::fail("only a loopback sound output renders on request");
    alcRenderSamplesSOFT(device_->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

} // namespace audio
