#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstdint>

namespace paint {

// The arithmetic of a repeating lattice, shared by the noises.
namespace lattice {

inline int floorToInt(float value) {
    const int truncated = static_cast<int>(value);
    return truncated - (value < static_cast<float>(truncated) ? 1 : 0);
}
inline float smooth(float t) { return t * t * (3 - 2 * t); }
// Within 0..period - 1; a period of 0 or less does not wrap. Points mostly lie within the first two periods, which
// need no division.
inline int wrap(int value, int period) {
    if (period <= 0 || (value >= 0 && value < period)) return value;
    if (value >= period && value < 2 * period) return value - period;
    return ((value % period) + period) % period;
}
// The next lattice point after a wrapped one.
inline int next(int wrapped, int period) { return period > 0 && wrapped + 1 == period ? 0 : wrapped + 1; }

// Blends smoothly between the values at the four lattice points around the point. corners(xa, xb, ya, yb) gives
// them, wrapped, as {at (xa, ya), at (xb, ya), at (xa, yb), at (xb, yb)}. Two wraps per value, not one per corner: the
// far corner is the near one's neighbour on the lattice.
template <class Corners>
float interpolate(core::Vec2 point, int period, const Corners& corners) {
    const int x0 = floorToInt(point.x);
    const int y0 = floorToInt(point.y);
    const float fx = smooth(point.x - static_cast<float>(x0));
    const float fy = smooth(point.y - static_cast<float>(y0));
    const int xa = wrap(x0, period);
    const int ya = wrap(y0, period);
    const std::array<float, 4> c = corners(xa, next(xa, period), ya, next(ya, period));
    const float top = c[0] + (c[1] - c[0]) * fx;
    const float bottom = c[2] + (c[3] - c[2]) * fx;
    return top + (bottom - top) * fy;
}

} // namespace lattice

// Smooth value noise that repeats: with a period of n cells, the noise at x and at x + n is the same, so a texture
// painted from it over n cells tiles without a seam. Points are in cells. The same seed gives the same noise on every
// machine.
//
// Everything is inline: a skin asks for tens of noise values per pixel, and a call per value costs more than the value.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // Within 0..1.
    float at(core::Vec2 point, int period) const {
        return lattice::interpolate(point, period, [&](int xa, int xb, int ya, int yb) {
            const std::uint32_t columnA = across(xa, 0);
            const std::uint32_t columnB = across(xb, 0);
            return std::array<float, 4>{unit(down(columnA, ya)), unit(down(columnB, ya)), unit(down(columnA, yb)),
                                        unit(down(columnB, yb))};
        });
    }

    // Octaves of halving size and weight, within 0..1.
    float fractal(core::Vec2 point, int period, int octaves) const {
        float sum = 0;
        float weight = 0.5f;
        float total = 0;
        for (int octave = 0; octave < octaves; ++octave) {
            // Each octave is shifted so that their lattices do not line up into a visible grid.
            sum += weight * at(point + core::Vec2{static_cast<float>(octave) * 17.0f}, period);
            total += weight;
            point *= 2.0f;
            period *= 2;
            weight *= 0.5f;
        }
        return sum / total;
    }

    // A whole number drawn from a lattice point, for picking colours or places per cell.
    std::uint32_t hash(int x, int y, std::uint32_t salt = 0) const { return down(across(x, salt), y); }

    // Within 0..1, from the same lattice.
    float value(int x, int y, std::uint32_t salt = 0) const { return unit(hash(x, y, salt)); }

private:
    static float unit(std::uint32_t hash) { return static_cast<float>(hash >> 8) / static_cast<float>(1u << 24); }

    // The hash in two halves, so that the corners of a lattice cell that share a column share the first half.
    std::uint32_t across(int x, std::uint32_t salt) const {
        std::uint32_t h = seed_ * 0x9E3779B9u ^ salt * 0x85EBCA6Bu;
        h ^= static_cast<std::uint32_t>(x) * 0xC2B2AE35u;
        return (h ^ (h >> 15)) * 0x2C1B3C6Du;
    }
    static std::uint32_t down(std::uint32_t h, int y) {
        h ^= static_cast<std::uint32_t>(y) * 0x27D4EB2Fu;
        h = (h ^ (h >> 12)) * 0x297A2D39u;
        return h ^ (h >> 15);
    }

    std::uint32_t seed_;
};

} // namespace paint
