/*
 * Makes repeating value noise by hashing whole lattice points with the seed: at() blends the four
 * values around a point, and fractal() sums at() over several scales.
 */
#include "platform/paint/Noise.h"

namespace paint {
namespace {

int wrap(int value, int period) { return period > 0 ? ((value % period) + period) % period : value; }

float smooth(float t) { return t * t * (3 - 2 * t); }

} // namespace

std::uint32_t Noise::hash(int x, int y, std::uint32_t salt) const {
    std::uint32_t h = seed_ * 0x9E3779B9u ^ salt * 0x85EBCA6Bu;
    h ^= static_cast<std::uint32_t>(x) * 0xC2B2AE35u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<std::uint32_t>(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 12)) * 0x297A2D39u;
    return h ^ (h >> 15);
}

float Noise::value(int x, int y, std::uint32_t salt) const {
    // The upper 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(hash(x, y, salt) >> 8) / static_cast<float>(1u << 24);
}

float Noise::at(core::Vec2 point, int period) const {
    const int x0 = static_cast<int>(std::floor(point.x));
    const int y0 = static_cast<int>(std::floor(point.y));
    const float fx = smooth(point.x - static_cast<float>(x0));
    const float fy = smooth(point.y - static_cast<float>(y0));
    // With a period of 4, a point in cell 3 takes its right-hand corners from column 0, which
    // closes the seam.
    const auto corner = [&](int dx, int dy) { return value(wrap(x0 + dx, period), wrap(y0 + dy, period)); };
    const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fx;
    const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

float Noise::fractal(core::Vec2 point, int period, int octaves) const {
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that their lattices do not line up into a visible grid.
        sum += weight * at(point + core::Vec2{static_cast<float>(octave) * 17.0f}, period);
        total += weight;
        point *= 2.0f;
        // Doubled along with the point, so that finer octaves repeat over the same stretch as the
        // first.
        period *= 2;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.875 in all; dividing by that keeps the result within 0..1.
    return sum / total;
}

} // namespace paint
