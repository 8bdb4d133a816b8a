#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace paint {

// Smooth value noise that repeats: with a period of n cells, the noise at x and at x + n is the same, so a texture
// painted from it over n cells tiles without a seam. Points are in cells. The same seed gives the same noise on every
// machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // Within 0..1.
    float at(core::Vec2 point, int period) const;

    // Octaves of halving size and weight, within 0..1.
    float fractal(core::Vec2 point, int period, int octaves) const;

    // A whole number drawn from a lattice point, for picking colours or places per cell.
    std::uint32_t hash(int x, int y, std::uint32_t salt = 0) const;

    // Within 0..1, from the same lattice.
    float value(int x, int y, std::uint32_t salt = 0) const;

private:
    std::uint32_t seed_;
};

} // namespace paint
