#include "platform/paint/FractalNoise.h"

namespace paint {
namespace {

// Larger lattices are read from the hash as they are needed: their table would cost more to fill than it saves, and
// more memory than a picture.
constexpr int kMostTableValues = 256 * 256;

} // namespace

FractalNoise::FractalNoise(const Noise& noise, int period, int octaves) : noise_(noise) {
    float weight = 0.5f;
    float total = 0;
    for (int index = 0; index < octaves; ++index) {
        // The same shift per octave as `Noise::fractal`, so that both give the same values.
        Octave octave{.period = period, .shift = core::Vec2{static_cast<float>(index) * 17.0f}, .values = {}};
        if (period > 0 && period * period <= kMostTableValues) {
            octave.values.resize(static_cast<std::size_t>(period) * static_cast<std::size_t>(period));
            for (int y = 0; y < period; ++y)
                for (int x = 0; x < period; ++x)
                    octave.values[static_cast<std::size_t>(y) * static_cast<std::size_t>(period) +
                                  static_cast<std::size_t>(x)] = noise.value(x, y);
        }
        octaves_.push_back(std::move(octave));
        total += weight;
        period *= 2;
        weight *= 0.5f;
    }
    total_ = total > 0 ? total : 1;
}

} // namespace paint
