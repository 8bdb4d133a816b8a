/*
 * Builds a child audio source for each bed of the scape's file, and a single one that all its
 * calls share. The beds play without pause while each update rewrites their volume and pitch from
 * slow sines; a call is a one-shot whose due time is drawn at random. Both run on one clock,
 * `time_`, and both are scaled by the volume of the audio source beside the scape. The beds are
 * made silent, and get their first real volume just before they start.
 */
#include "platform/audio/Soundscape.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Data.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

#include <numbers>

namespace audio {
namespace {

// The second period of a swell or a drift is the first times the golden ratio, so the two never line up.
constexpr float kSecondPeriod = std::numbers::phi_v<float>;

// Calls come from around the scape's object, far enough off that their distance hardly changes their loudness.
constexpr float kCallsNear = 20;
constexpr float kCallsFar = 40;
constexpr float kCallsHeight = 8;
constexpr float kCallsPlaced = 0.5f;

// A mix of two sines of incommensurate periods, within -1..1.
float wander(float seconds, float period, float phase) {
    // The weights 0.6 and 0.4 add up to 1, which keeps the mix in range; change them together. The
    // phase is scaled for the second sine, so that two beds differ in both.
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    return 0.6f * std::sin(kTurn * seconds / period + phase) +
           0.4f * std::sin(kTurn * seconds / (period * kSecondPeriod) + 2.1f * phase);
}

// A missing field gives a range of no width at the fallback: without "every", a call comes 10
// seconds after the last.
core::Vec2 rangeOf(const core::Data& data, float fallback) {
    if (!data.exists()) return {fallback, fallback};
    if (data.isNumber()) return core::Vec2{data.as<float>()};
    return data.as<core::Vec2>();
}

} // namespace

std::string Soundscape::pathOf(std::string_view scape) { return fmt::format("sounds/{}.json", scape); }

// Reads the file by itself, so no scape need exist yet. A sound that several beds or calls share
// is listed once for each.
std::vector<std::string> Soundscape::soundsOf(std::string_view scape) {
    const core::Data data = core::Data::loadAsset(pathOf(scape));
    std::vector<std::string> sounds;
    for (const core::Data& bed : data["beds"].optionalItems())
        sounds.push_back(bed["sound"].as<std::string>());
    for (const core::Data& call : data["calls"].optionalItems()) {
        for (const core::Data& sound : call["sounds"].items())
            sounds.push_back(sound.as<std::string>());
    }
    return sounds;
}

// Without an audio source on the object the scape plays at full volume; a muted one silences it.
float Soundscape::fader() const {
    const auto* source = object().get<AudioSource>();
    return source ? core::clamp01(source->volume) * (source->mute ? 0.0f : 1.0f) : 1.0f;
}

void Soundscape::onCreate() {
    const core::Data data = core::Data::loadAsset(pathOf(scape));
    // With no beds or calls made, the later updates find nothing to do.
    if (!data.exists()) {
        core::logError("the soundscape {} is missing, so it stays silent", scape);
        return;
    }
    int index = 0;
    for (const core::Data& entry : data["beds"].optionalItems()) {
        Bed bed;
        bed.volume = entry["volume"].valueOr(1.0f);
        bed.swell = core::clamp01(entry["swell"].valueOr(0.0f));
        // At least a second, since `wander` divides by the period.
        bed.swellSeconds = std::max(entry["swellSeconds"].valueOr(10.0f), 1.0f);
        bed.drift = std::clamp(entry["drift"].valueOr(0.0f), 0.0f, 0.2f);
        // Beds with equal periods would otherwise swell together.
        bed.phase = 1.7f * static_cast<float>(index);
        const std::string sound = entry["sound"].as<std::string>();
        bed.source =
            object().addChild(fmt::format("Bed{}", index++)).addConfigured<AudioSource>([&](AudioSource& source) {
                source.setClip(sound);
                source.loop = true;
                source.priority = 200;
                source.volume = 0;
                source.playOnAwake = false;
            });
        beds_.push_back(std::move(bed));
    }
    for (const core::Data& entry : data["calls"].optionalItems()) {
        Call call;
        call.sounds = entry["sounds"].as<std::vector<std::string>>();
        call.every = rangeOf(entry["every"], 10);
        call.volume = rangeOf(entry["volume"], 0.5f);
        call.pitch = rangeOf(entry["pitch"], 1);
        // The clock starts at 0, so even the first call waits its turn and the scape does not open
        // with all of them at once.
        call.next = random_.range(call.every.x, call.every.y);
        // Made now, with the scene, rather than in the middle of play.
        for (const std::string& sound : call.sounds)
            SoundLibrary::clip(sound);
        // A call without sounds is dropped, because `sound` must have one to pick.
        if (!call.sounds.empty()) calls_.push_back(std::move(call));
    }
    if (!data.isSound()) core::logError("the soundscape {} has faults; what is sound of it plays", scape);
    if (!calls_.empty()) {
        callSource_ = object().addChild("Calls").addConfigured<AudioSource>([](AudioSource& source) {
            source.playOnAwake = false;
            source.spatialBlend = kCallsPlaced;
            // The farthest call lies about 40.8 from the scape's object (40 out and 8 up), so
            // nearly all of them fall within this distance.
            source.minDistance = kCallsFar;
            source.priority = 190;
        });
    }
}

void Soundscape::onStart() {
    // Sets the volumes before anything plays; the beds would otherwise start at 0.
    onUpdate();
    for (const Bed& bed : beds_) {
        if (bed.source) bed.source->play();
    }
}

void Soundscape::onUpdate() {
    time_ += world().time().realDelta();
    const float master = fader();
    for (const Bed& bed : beds_) {
        if (!bed.source) continue;
        // With volume 0.8, swell 0.3 and the fader at 1, this moves between 0.56 and 1.04, and is
        // cut off at 1.
        bed.source->volume =
            core::clamp01(master * bed.volume * (1 + bed.swell * wander(time_, bed.swellSeconds, bed.phase)));
        // Another period and phase than the swell's, so that pitch and volume do not move in step.
        // A drift of 0.02 stays within 0.98 to 1.02.
        bed.source->pitch = 1 + bed.drift * wander(time_, bed.swellSeconds * 0.77f, bed.phase + 0.9f);
    }
    for (Call& call : calls_) {
        if (time_ < call.next) continue;
        // Counted from now and not from the time that was due, so a long frame brings one late
        // call and not a burst.
        call.next = time_ + random_.range(call.every.x, call.every.y);
        sound(call);
    }
}

void Soundscape::sound(Call& call) {
    if (!callSource_) return;
    const float angle = random_.range(0.0f, 2 * std::numbers::pi_v<float>);
    const float distance = random_.range(kCallsNear, kCallsFar);
    callSource_->object().setLocalPosition({std::cos(angle) * distance, kCallsHeight, std::sin(angle) * distance});
    callSource_->pitch = random_.range(call.pitch.x, call.pitch.y);
    // The fader goes on the source, and the call's own random loudness goes with the shot.
    callSource_->volume = fader();
    callSource_->playOneShot(random_.pick(call.sounds), random_.range(call.volume.x, call.volume.y));
}

} // namespace audio
