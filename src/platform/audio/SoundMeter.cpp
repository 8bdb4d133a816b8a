/*
 * Measures finished audio and writes it out as a WAV file. Levels come from one pass with a
 * sliding window. The search for repeats compares the sound with shifted copies of itself, using a
 * Fourier transform to get all shifts at once, then scales each result by the energy of the parts
 * that overlap.
 */
#include "platform/audio/SoundMeter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace audio {
namespace {

constexpr float kLoudnessWindow = 0.05f;

// A repeat is looked for in the sound's body: averaging this many samples keeps what any ear would recognise.
constexpr int kRepeatDecimation = 4;

using Complex = std::complex<double>;

// In place, the length a power of two; the inverse leaves the scaling to the caller.
void transform(std::vector<Complex>& values, bool inverse) {
    const std::size_t count = values.size();
    // Puts the values in bit-reversed order, which the in-place passes below need. `j` counts with
    // its bits mirrored: of 8 values, 1 swaps with 4 and 3 with 6. Testing `i < j` swaps each pair
    // once, not back again.
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Each pass joins pairs of half-length transforms into one of `length`, so 8 values take
    // passes of 2, 4 and 8.
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(length) * (inverse ? 1 : -1);
        const Complex step{std::cos(angle), std::sin(angle)};
        for (std::size_t start = 0; start < count; start += length) {
            Complex turn{1, 0};
            for (std::size_t k = 0; k < length / 2; ++k) {
                const Complex even = values[start + k];
                const Complex odd = values[start + k + length / 2] * turn;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                turn *= step;
            }
        }
    }
}

// Writes the lowest byte first whatever the machine's own order, as WAV requires: 36 in four bytes
// is 36, 0, 0, 0.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte)
        out.put(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

} // namespace

// The floor meets the curve, since an amplitude of 1e-6 is -120 dB, and keeps zero away from the
// logarithm.
float decibels(float amplitude) { return amplitude > 1e-6f ? 20 * std::log10(amplitude) : -120; }

Loudness measure(std::span<const float> mono, int sampleRate) {
    Loudness result;
    if (mono.empty()) return result;
    const auto window = static_cast<std::size_t>(std::max(1.0f, kLoudnessWindow * static_cast<float>(sampleRate)));
    double total = 0, inWindow = 0;
    for (std::size_t at = 0; at < mono.size(); ++at) {
        const double square = static_cast<double>(mono[at]) * mono[at];
        result.peak = std::max(result.peak, std::abs(mono[at]));
        total += square;
        inWindow += square;
        // Drops the sample that has just left, so the sum covers the last `window` samples without
        // being added up anew.
        if (at >= window) inWindow -= static_cast<double>(mono[at - window]) * mono[at - window];
        // Only full windows count. Repeated subtraction can leave the sum slightly below zero,
        // hence the limit before the root.
        if (at + 1 >= window)
            result.loudest = std::max(
                result.loudest, static_cast<float>(std::sqrt(std::max(inWindow, 0.0) / static_cast<double>(window))));
    }
    result.rms = static_cast<float>(std::sqrt(total / static_cast<double>(mono.size())));
    // Sound shorter than a window never filled one, so its overall level stands in.
    if (mono.size() < window) result.loudest = result.rms;
    return result;
}

std::vector<float> mixDown(std::span<const float> stereo) {
    std::vector<float> mono(stereo.size() / 2);
    for (std::size_t at = 0; at < mono.size(); ++at)
        mono[at] = 0.5f * (stereo[2 * at] + stereo[2 * at + 1]);
    return mono;
}

Repeat strongestRepeat(std::span<const float> mono, int sampleRate, float shortest, float longest) {
    // Each sample less the one before weighs the middle frequencies over the bass, much as the ear does, so that a
    // bass line that comes round again does not count for the whole.
    std::vector<double> body(mono.size() / kRepeatDecimation);
    double before = 0;
    for (std::size_t at = 0; at < body.size(); ++at) {
        double sum = 0;
        for (int k = 0; k < kRepeatDecimation; ++k)
            sum += mono[at * kRepeatDecimation + static_cast<std::size_t>(k)];
        const double sample = sum / kRepeatDecimation;
        body[at] = sample - before;
        before = sample;
    }
    const double rate = static_cast<double>(sampleRate) / kRepeatDecimation;
    const std::size_t count = body.size();
    const auto first = static_cast<std::size_t>(shortest * rate);
    // Keeps at least the shortest shift's length of overlap: with 10 s of sound and a shortest of
    // 2 s, shifts stop at 8 s. Tiny overlaps would match by chance.
    const auto last = std::min(static_cast<std::size_t>(longest * rate), count > first ? count - first : 0);
    Repeat best;
    if (first >= last) return best;

    // Zeros fill at least half of the array, so that shifted sound does not wrap round onto its
    // own beginning: 1000 values get 2048 places.
    std::vector<Complex> spectrum(std::bit_ceil(2 * count));
    std::ranges::copy(body, spectrum.begin());
    transform(spectrum, false);
    // The inverse transform of the squared magnitudes is the autocorrelation, so `spectrum[shift]`
    // then holds the sum of products at that shift, before scaling.
    for (Complex& value : spectrum)
        value *= std::conj(value);
    transform(spectrum, true);
    const double scale = 1.0 / static_cast<double>(spectrum.size());

    // Energies of every beginning and every end, for the normalisation at each shift.
    std::vector<double> energy(count + 1, 0);
    // Running totals give the energy of any stretch by one subtraction.
    for (std::size_t at = 0; at < count; ++at)
        energy[at + 1] = energy[at] + body[at] * body[at];
    for (std::size_t shift = first; shift <= last; ++shift) {
        const double head = energy[count - shift];
        const double tail = energy[count] - energy[shift];
        // A silent part has nothing to compare and would make the division below fail.
        if (head <= 0 || tail <= 0) continue;
        // Dividing by both energies takes loudness out: an exact repeat scores about 1 even if it
        // is quieter.
        const double likeness = spectrum[shift].real() * scale / std::sqrt(head * tail);
        // On a tie the shorter shift stays.
        if (likeness > best.likeness)
            best = {static_cast<float>(static_cast<double>(shift) / rate), static_cast<float>(likeness)};
    }
    return best;
}

bool writeWav(const std::filesystem::path& file, std::span<const float> stereo, int sampleRate) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    put(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2); // Integer samples.
    put(out, 2, 2);
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, at two channels of two bytes each: 44100 gives 176400.
    put(out, static_cast<std::uint32_t>(sampleRate) * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, bytes, 4);
    // Clamping keeps the rounded value within 16 bits. Going through the signed type keeps the bit
    // pattern of negatives, so -1 is stored as 0x8001.
    for (const float sample : stereo)
        put(out,
            static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767))),
            2);
    return static_cast<bool>(out);
}

} // namespace audio
