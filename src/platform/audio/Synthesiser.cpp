/*
 * Renders a recipe into one buffer of samples. The layers, and for a loop the notes of its tracks,
 * are each read into the same kind of layer and added into the buffer by `render`, which runs
 * oscillator or noise, filter, drive and envelope for one sample after another. The finished mix
 * then gets its reverb, its lower rate if asked for, its peak level and, unless it loops, a short
 * fade, and that order matters. Noise is seeded by counting up from the recipe's seed, so the
 * order of layers and notes is part of the sound.
 */
#include "platform/audio/Synthesiser.h"

#include "platform/core/Data.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace audio {
namespace {

constexpr float kRate = SoundClip::kSampleRate;
constexpr float kTwoPi = 2 * core::kPi;

// ln(1000): an exponential decay over this many time constants falls to a thousandth, -60 dB.
constexpr float kDecayConstants = 6.9f;

// The loudest sample of a finished clip, unless the recipe says otherwise: about -6 dBFS leaves room for the others.
constexpr float kDefaultPeak = 0.5f;

// A filter's coefficients follow a sweep this many samples at a time; finer steps are not heard.
constexpr int kFilterStride = 16;

// The last moments of a one-shot fade out, so that it never ends on a click.
constexpr float kEndFade = 0.005f;

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pink, Brown };
// The argument only picks the overload. The names stand in the order of the enumerators, so a new
// wave goes into both lists at the same place.
constexpr auto enumNames(Wave) {
    return std::to_array<std::string_view>({"sine", "square", "saw", "triangle", "noise", "pink", "brown"});
}

enum class FilterType { Lowpass, Highpass, Bandpass };
constexpr auto enumNames(FilterType) { return std::to_array<std::string_view>({"lowpass", "highpass", "bandpass"}); }

// A linear rise to 1, a hold there, an exponential fall towards `sustain`, and from the gate on a
// second fall to silence. Times are in seconds; `sustain` is a level within 0..1.
struct Envelope {
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.2f;
    float sustain = 0;
    float release = 0;

    // The level at `t` seconds from the start, as if the note were never let go. With a decay of
    // 0.2 and no sustain, 0.1 seconds into the decay it is exp(-3.45), about 0.03.
    float levelBeforeRelease(float t) const {
        if (t < attack) return attack > 0 ? t / attack : 1;
        t -= attack;
        if (t < hold) return 1;
        t -= hold;
        return decay > 0 ? sustain + (1 - sustain) * std::exp(-kDecayConstants * t / decay) : sustain;
    }

    // The release sets out from the level reached at the gate, so a note let go during its attack
    // or decay does not jump. Without a release the sound is cut at the gate.
    float level(float t, float gate) const {
        if (t < gate) return levelBeforeRelease(t);
        const float released = t - gate;
        return release > 0 ? levelBeforeRelease(gate) * std::exp(-kDecayConstants * released / release) : 0;
    }
};

struct Filter {
    FilterType type = FilterType::Lowpass;
    float cutoff = 0; // 0 for no filter.
    // At 0 the cutoff stays where it is. With a target but a `sweep` of 0, the glide takes the
    // whole gate.
    float to = 0;
    float sweep = 0;
    float q = 0.707f;
};

struct Layer {
    float start = 0;
    // When absent, `gateOf` derives it from the envelope. Notes of a track do not use it: their
    // steps decide.
    std::optional<float> length;
    Wave wave = Wave::Sine;
    float frequency = 440;
    std::optional<float> to;
    // When absent, the glide takes the whole gate; an explicit 0 puts the pitch at `to` from the
    // first sample.
    std::optional<float> sweep;
    int voices = 1;
    float detune = 0;
    Envelope envelope;
    Filter filter;
    float drive = 0;
    float gain = 1;
};

// A second-order filter after the well-known cookbook formulas, with coefficients that can follow a sweep.
class Biquad {
public:
    // Changes the coefficients but leaves the past samples alone, so a sweep runs on without a
    // break. The cutoff is held below half the sample rate, beyond which the formulas have no
    // meaning, and q is kept off 0 because it divides.
    void set(FilterType type, float cutoff, float q) {
        const float frequency = std::clamp(cutoff, 10.0f, kRate * 0.45f);
        const float w = kTwoPi * frequency / kRate;
        const float alpha = std::sin(w) / (2 * std::max(q, 0.05f));
        const float cosW = std::cos(w);
        float b0 = 0, b1 = 0, b2 = 0;
        switch (type) {
        case FilterType::Lowpass: b0 = (1 - cosW) / 2, b1 = 1 - cosW, b2 = (1 - cosW) / 2; break;
        case FilterType::Highpass: b0 = (1 + cosW) / 2, b1 = -(1 + cosW), b2 = (1 + cosW) / 2; break;
        case FilterType::Bandpass: b0 = alpha, b1 = 0, b2 = -alpha; break;
        }
        // Dividing by a0 here spares `process` a division for every sample.
        const float a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
        a1_ = -2 * cosW / a0, a2_ = (1 - alpha) / a0;
    }

    // Each output depends on the last two inputs and outputs, so samples must come in order, and
    // each sound needs a filter of its own.
    float process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Goes from one value to another along an exponential path, as pitch and cutoff are heard.
float glide(float from, std::optional<float> to, float sweep, float t) {
    // A path by ratio exists only between values above 0; for others the start value simply stays.
    if (!to || from <= 0 || *to <= 0) return from;
    const float progress = sweep > 0 ? core::clamp01(t / sweep) : 1;
    // Equal times give equal ratios: from 180 to 60 Hz, the halfway point is 180 / sqrt(3), about
    // 104 Hz, and not 120.
    return from * std::pow(*to / from, progress);
}

class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : random_(seed) {}

    float white() { return random_.range(-1.0f, 1.0f); }

    // A running filter of white noise that falls by about 3 dB an octave.
    float pink() {
        const float w = white();
        // Three smoothings of the same white sample, from slow to fast, each fill in a part of the
        // spectrum; their sum makes the slope.
        p0_ = 0.99765f * p0_ + w * 0.0990460f;
        p1_ = 0.96300f * p1_ + w * 0.2965164f;
        p2_ = 0.57000f * p2_ + w * 1.0526913f;
        return (p0_ + p1_ + p2_ + w * 0.1848f) * 0.25f;
    }

    // Summed white noise, kept from wandering off: deep rumble.
    float brown() {
        // Each step loses half a percent of the sum, which settles it near 0.23 RMS; the factor 3
        // then lifts that to about 0.7.
        brown_ = (brown_ + white() * 0.04f) * 0.995f;
        return brown_ * 3.0f;
    }

private:
    core::Random random_;
    float p0_ = 0, p1_ = 0, p2_ = 0, brown_ = 0;
};

// The phase is in turns, within 0..1, and not in radians. The triangle climbs from -1 at 0 to 1 at
// 0.5 and comes back.
float oscillator(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw: return 2 * phase - 1;
    case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    // The noises have no phase; `render` takes them from its noise source before it gets here.
    default: return 0;
    }
}

// Serves both a recipe's layers and the instruments of its tracks.
Layer readLayer(const core::Data& data) {
    Layer layer;
    layer.start = data["start"].valueOr(0.0f);
    if (data.has("length")) layer.length = data["length"].as<float>();
    layer.wave = data["wave"].valueOr(Wave::Sine);
    layer.frequency = data["frequency"].valueOr(440.0f);
    if (data.has("to")) layer.to = data["to"].as<float>();
    if (data.has("sweep")) layer.sweep = data["sweep"].as<float>();
    // `render` divides by the number of voices, so there is at least one.
    layer.voices = std::clamp(data["voices"].valueOr(1), 1, 8);
    layer.detune = data["detune"].valueOr(0.0f);
    if (const core::Data envelope = data["envelope"]; envelope.exists()) {
        layer.envelope = {.attack = envelope["attack"].valueOr(0.002f),
                          .hold = envelope["hold"].valueOr(0.0f),
                          .decay = envelope["decay"].valueOr(0.2f),
                          .sustain = core::clamp01(envelope["sustain"].valueOr(0.0f)),
                          .release = envelope["release"].valueOr(0.0f)};
    }
    if (const core::Data filter = data["filter"]; filter.exists()) {
        layer.filter = {.type = filter["type"].valueOr(FilterType::Lowpass),
                        .cutoff = filter["cutoff"].as<float>(),
                        .to = filter["to"].valueOr(0.0f),
                        .sweep = filter["sweep"].valueOr(0.0f),
                        .q = filter["q"].valueOr(0.707f)};
    }
    layer.drive = data["drive"].valueOr(0.0f);
    layer.gain = data["gain"].valueOr(1.0f);
    const float longest = 60;
    if (layer.start < 0 || layer.start > longest) data["start"].reject("expected 0 to 60 seconds");
    if (layer.length && (*layer.length <= 0 || *layer.length > longest))
        data["length"].reject("expected up to 60 seconds");
    if (layer.frequency <= 0) data["frequency"].reject("expected a frequency above 0");
    return layer;
}

// How long the layer sounds before its release, unless a note's length decides.
float gateOf(const Layer& layer) {
    // An attack of 0.001, a hold of 0.005 and a decay of 0.2 give 0.206 seconds.
    if (layer.length) return *layer.length;
    const Envelope& e = layer.envelope;
    return e.attack + e.hold + e.decay;
}

// Adds one layer into the buffer, starting at `start` seconds, wrapping past the end where the clip loops.
void render(const Layer& layer, float start, float gate, float frequency, std::uint64_t seed, bool wraps,
            std::vector<float>& out) {
    // The release comes after the gate: a gate of 0.5 and a release of 0.2 make 0.7 seconds, about
    // 30870 samples at 44100 a second.
    const float duration = gate + layer.envelope.release;
    const auto count = static_cast<std::size_t>(duration * kRate);
    const auto first = static_cast<std::size_t>(start * kRate);
    NoiseSource noise{seed};
    // The voices start evenly apart, three of them at 0, 1/3 and 2/3 of a turn, so they do not all
    // peak at once.
    std::vector<float> phases(static_cast<std::size_t>(layer.voices));
    for (std::size_t voice = 0; voice < phases.size(); ++voice)
        phases[voice] = static_cast<float>(voice) / static_cast<float>(phases.size());
    Biquad filter;
    Biquad secondStage; // Two stages make a steeper slope, as a body needs to stay out of a crack's way.
    const float sweep = layer.sweep.value_or(gate);
    const float drive = layer.drive > 0 ? std::tanh(layer.drive) : 1;

    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t at = first + index;
        // A one-shot ends with its buffer, while a loop goes on and folds the rest back to its
        // start.
        if (at >= out.size() && !wraps) break;
        const float t = static_cast<float>(index) / kRate;

        float value = 0;
        switch (layer.wave) {
        case Wave::Noise: value = noise.white(); break;
        case Wave::Pink: value = noise.pink(); break;
        case Wave::Brown: value = noise.brown(); break;
        default: {
            // A note moves the target along with the pitch: an instrument that falls from 440 to
            // 220 Hz falls from 880 to 440 when played an octave up. For a plain layer the ratio
            // is 1.
            const float pitch = glide(
                frequency, layer.to ? std::optional{*layer.to * frequency / layer.frequency} : std::nullopt, sweep, t);
            for (std::size_t voice = 0; voice < phases.size(); ++voice) {
                // Runs from -0.5 to 0.5 over the voices, so that three with a detune of 8 sit at
                // -8, 0 and 8 cents.
                const float spread = phases.size() > 1 ? static_cast<float>(voice) / (phases.size() - 1) - 0.5f : 0;
                const float cents = spread * 2 * layer.detune;
                // The phase is summed from step to step and not worked out from `t`, so the wave
                // stays continuous while the pitch glides.
                phases[voice] += pitch * std::exp2(cents / 1200) / kRate;
                phases[voice] -= std::floor(phases[voice]);
                value += oscillator(layer.wave, phases[voice]);
            }
            // Detuned voices add up in power rather than in amplitude, so the root keeps the
            // loudness about the same for any number of them.
            value /= std::sqrt(static_cast<float>(phases.size()));
        }
        }

        if (layer.filter.cutoff > 0) {
            // Index 0 also passes this test, so the coefficients are set before the first sample
            // is filtered.
            if (index % kFilterStride == 0) {
                const float cutoff =
                    glide(layer.filter.cutoff, layer.filter.to > 0 ? std::optional{layer.filter.to} : std::nullopt,
                          layer.filter.sweep > 0 ? layer.filter.sweep : gate, t);
                filter.set(layer.filter.type, cutoff, layer.filter.q);
                secondStage.set(layer.filter.type, cutoff, layer.filter.q);
            }
            value = secondStage.process(filter.process(value));
        }
        // Dividing by tanh(drive) maps 1 back to 1 while quieter samples are raised: at a drive of
        // 2, 0.5 becomes 0.76 / 0.96, about 0.79.
        if (layer.drive > 0) value = std::tanh(value * layer.drive) / drive;

        // The envelope comes after filter and drive, so the grit does not thin out as the sound
        // fades.
        const float sample = value * layer.envelope.level(t, gate) * layer.gain;
        if (at < out.size()) {
            out[at] += sample;
        } else if (!out.empty()) {
            // The remainder also places notes that ring for longer than the whole loop. The check
            // for an empty buffer keeps it from dividing by 0.
            out[at % out.size()] += sample;
        }
    }
}

// Takes a capital letter, at most one # or b, and one digit from 0 to 8 for the octave. All else
// gives nothing, and the caller reports it.
std::optional<float> noteFrequency(std::string_view name) {
    static constexpr std::pair<char, int> kLetters[] = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                        {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.size() < 2) return std::nullopt;
    const auto letter = std::ranges::find(kLetters, name[0], &std::pair<char, int>::first);
    if (letter == std::end(kLetters)) return std::nullopt;
    int semitone = letter->second;
    name.remove_prefix(1);
    if (name.front() == '#')
        semitone += 1, name.remove_prefix(1);
    else if (name.front() == 'b')
        semitone -= 1, name.remove_prefix(1);
    // Also catches a name that ends after its accidental, such as "C#", of which nothing is left
    // by now.
    if (name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    // A4 gives 12 * 5 + 9 = 69, the note tuned to 440 Hz; A3 gives 57, an octave lower, 220 Hz.
    const int midi = 12 * (name[0] - '0' + 1) + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12);
}

// A small room: four damped comb filters in parallel, then two all-pass filters, at the delays of a classic design.
void addReverb(const core::Data& data, std::vector<float>& out, bool wraps) {
    const float mix = data["mix"].valueOr(0.25f);
    // The share of each echo that is fed back. It must stay below 1, or the combs would never die
    // away.
    const float room = std::clamp(data["room"].valueOr(0.75f), 0.0f, 0.95f);
    const float damp = core::clamp01(data["damp"].valueOr(0.3f));
    static constexpr std::array<int, 4> kCombs{1116, 1188, 1277, 1356};
    static constexpr std::array<int, 2> kAllPasses{556, 441};
    const std::vector<float> dry = out;
    std::vector<float> wet(out.size());
    // A loop's tail carries on through its start, so the reverb runs over it twice.
    const std::size_t passes = wraps ? 2 : 1;
    for (const int delay : kCombs) {
        std::vector<float> line(static_cast<std::size_t>(delay));
        std::size_t position = 0;
        float low = 0;
        for (std::size_t pass = 0; pass < passes; ++pass) {
            for (std::size_t index = 0; index < dry.size(); ++index) {
                const float delayed = line[position];
                // A lowpass inside the feedback: each time round takes away more of the treble, so
                // the tail grows duller as it fades. At a `damp` of 0 it does nothing.
                low = delayed * (1 - damp) + low * damp;
                line[position] = dry[index] + low * room;
                position = (position + 1) % line.size();
                // Only the last pass is heard. For a loop, the first one just fills the delay line
                // with the tail that the end leaves behind.
                if (pass + 1 == passes) wet[index] += delayed * 0.25f;
            }
        }
    }
    // Each filter rewrites `wet` in place, so the second works on the output of the first and
    // blurs the echoes further.
    for (const int delay : kAllPasses) {
        std::vector<float> line(static_cast<std::size_t>(delay));
        std::size_t position = 0;
        for (float& sample : wet) {
            const float delayed = line[position];
            line[position] = sample + delayed * 0.5f;
            sample = delayed - sample;
            position = (position + 1) % line.size();
        }
    }
    // The dry sound keeps its full level and the room is added on top; `synthesise` sets the peak
    // afterwards.
    for (std::size_t index = 0; index < out.size(); ++index)
        out[index] = dry[index] + wet[index] * mix;
}

} // namespace

SoundClip synthesise(const core::Data& recipe, std::string name) {
    const std::uint64_t seed = static_cast<std::uint64_t>(recipe["seed"].valueOr(1));
    std::vector<Layer> layers;
    for (const core::Data& layer : recipe["layers"].optionalItems())
        layers.push_back(readLayer(layer));

    const std::vector<core::Data> tracks = recipe["tracks"].optionalItems();
    // Tracks alone decide this. Plain layers in such a recipe wrap round as well.
    const bool loops = !tracks.empty();
    // Extra time for the room to ring out, which only a one-shot needs.
    const float tail = recipe.has("reverb") ? recipe["reverb"]["tail"].valueOr(1.0f) : 0;
    float length = 0;
    if (loops) {
        const float tempo = recipe["tempo"].as<float>();
        const float beats = recipe["beats"].as<float>();
        if (tempo <= 0 || beats <= 0 || beats * 60 / std::max(tempo, 1.0f) > 120) {
            recipe["tempo"].reject("a loop needs a tempo and beats that last up to two minutes");
        } else {
            // 32 beats at a tempo of 84 last 32 * 60 / 84, about 22.9 seconds.
            length = beats * 60 / tempo;
        }
    } else {
        for (const Layer& layer : layers)
            length = std::max(length, layer.start + gateOf(layer) + layer.envelope.release);
        length += tail;
    }
    // A recipe that already has a fault is not blamed a second time for the length that came of
    // it.
    if (length <= 0 && recipe.isSound()) recipe.reject("a recipe needs layers or tracks");

    std::vector<float> out(static_cast<std::size_t>(length * kRate));
    // Counted up for every layer and note, so no two in a clip share their noise. Recipes with
    // neighbouring seeds stand 7919 apart. A layer put in before others changes the noise of those
    // after it.
    std::uint64_t voiceSeed = seed * 7919;
    for (const Layer& layer : layers)
        render(layer, layer.start, gateOf(layer), layer.frequency, ++voiceSeed, loops, out);

    if (loops) {
        const float beat = 60 / recipe["tempo"].as<float>();
        for (const core::Data& track : tracks) {
            Layer instrument = readLayer(track["instrument"]);
            instrument.gain *= track["gain"].valueOr(1.0f);
            // A step is given in beats: 0.5 at a tempo of 84 is about 0.36 seconds.
            const float step = track["step"].valueOr(1.0f) * beat;
            std::vector<std::string_view> tokens;
            // Kept in a string of its own, because the tokens are views into it.
            const std::string pattern = track["pattern"].as<std::string>();
            for (const std::string_view token : core::split(pattern, " ")) {
                if (!token.empty()) tokens.push_back(token);
            }
            for (std::size_t index = 0; index < tokens.size(); ++index) {
                // A hold was already counted by the note before it; one that follows a rest is
                // silent too.
                if (tokens[index] == "." || tokens[index] == "-") continue;
                // "A2 - - -" holds for 4 steps, which becomes the gate of each note in the chord.
                std::size_t held = 1;
                while (index + held < tokens.size() && tokens[index + held] == "-")
                    ++held;
                for (const std::string_view note : core::split(tokens[index], "+")) {
                    const std::optional<float> frequency = noteFrequency(note);
                    if (!frequency) {
                        track["pattern"].reject(fmt::format("\"{}\" is not a note such as A3, C#4 or Bb2", note));
                        // Only the faulty note is left out; the others of its chord still sound.
                        continue;
                    }
                    render(instrument, static_cast<float>(index) * step, static_cast<float>(held) * step, *frequency,
                           ++voiceSeed, true, out);
                }
            }
        }
    }

    // Before the rate is halved, since the reverb's delays are counted in samples at the full
    // rate.
    if (recipe.has("reverb")) addReverb(recipe["reverb"], out, loops);

    // A long loop with nothing high in it may be kept at half the rate, in half the memory: each pair of samples
    // becomes their mean, which also takes away what the lower rate could not hold.
    int rate = SoundClip::kSampleRate;
    if (recipe.has("rate")) {
        rate = recipe["rate"].as<int>();
        if (rate == SoundClip::kSampleRate / 2) {
            // Works in place, because the write never overtakes the pair being read. An odd last
            // sample is dropped.
            for (std::size_t index = 0; index < out.size() / 2; ++index)
                out[index] = 0.5f * (out[2 * index] + out[2 * index + 1]);
            out.resize(out.size() / 2);
        } else if (rate != SoundClip::kSampleRate) {
            recipe["rate"].reject(fmt::format("expected {} or {}", SoundClip::kSampleRate, SoundClip::kSampleRate / 2));
            rate = SoundClip::kSampleRate;
        }
    }

    float peak = 0;
    for (const float sample : out)
        peak = std::max(peak, std::abs(sample));
    const float wanted = std::clamp(recipe["peak"].valueOr(kDefaultPeak), 0.0f, 1.0f);
    // Measured last, so neither the number of layers nor the reverb or the halving shifts the
    // final level. A silent clip stays silent instead of dividing by 0.
    const float scale = peak > 0 ? wanted / peak : 0;
    for (float& sample : out)
        sample *= scale;
    // A loop is left alone, since a fade would be heard as a dip each time it comes round.
    if (!loops) {
        // Uses the rate the clip ended up with: 220 samples at 44100, 110 at 22050, or the whole
        // clip if it is shorter. The count below runs back from the end, so the very last sample
        // becomes 0.
        const auto fade = std::min(out.size(), static_cast<std::size_t>(kEndFade * static_cast<float>(rate)));
        for (std::size_t index = 0; index < fade; ++index)
            out[out.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
    }
    return SoundClip{std::move(name), std::move(out), rate};
}

} // namespace audio
