#pragma once

#include "platform/paint/Noise.h"

#include <vector>

namespace paint {

// `Noise::fractal` of one seed, period and count of octaves, with the lattice values of each octave worked out once
// beforehand, so that reading it costs four table reads per octave instead of four hashes. It gives the same values
// as the noise it was made from; painters that read a fractal for every pixel make one of these.
class FractalNoise {
public:
    FractalNoise(const Noise& noise, int period, int octaves);

    // Within 0..1; `point` in cells of the first octave.
    float at(core::Vec2 point) const {
        float sum = 0;
        float weight = 0.5f;
        for (const Octave& octave : octaves_) {
            sum += weight * octave.at(point + octave.shift, noise_);
            point *= 2.0f;
            weight *= 0.5f;
        }
        return sum / total_;
    }

private:
    struct Octave {
        int period;
        core::Vec2 shift;
        std::vector<float> values; // period x period, row by row; empty when the lattice is too large to keep.

        float at(core::Vec2 point, const Noise& noise) const;
    };

    Noise noise_;
    std::vector<Octave> octaves_;
    float total_ = 1;
};

inline float FractalNoise::Octave::at(core::Vec2 point, const Noise& noise) const {
    if (values.empty()) return noise.at(point, period);
    return lattice::interpolate(point, period, [&](int xa, int xb, int ya, int yb) {
        const float* rowA = values.data() + static_cast<std::size_t>(ya) * static_cast<std::size_t>(period);
        const float* rowB = values.data() + static_cast<std::size_t>(yb) * static_cast<std::size_t>(period);
        return std::array<float, 4>{rowA[xa], rowA[xb], rowB[xa], rowB[xb]};
    });
}

} // namespace paint
