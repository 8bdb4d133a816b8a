#include "platform/core/Random.h"

#include "platform/core/Provided.h"

namespace core {

// A counter run through a 64-bit mixer: neighbouring seeds give unrelated sequences from the first draw on.
std::uint32_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::range(int from, int below) {
    if (below <= from) return from;
    const auto span = static_cast<std::uint32_t>(std::int64_t{below} - from);
    // Draws below the remainder would favour the low results.
    const std::uint32_t remainder = -span % span;
    std::uint32_t draw = bits();
    while (draw < remainder)
        draw = bits();
    return static_cast<int>(std::int64_t{from} + draw % span);
}

float Random::range(float from, float to) {
    const float share = static_cast<float>(bits() >> 8) / 0xFFFFFF;
    return std::clamp(lerp(from, to, share), std::min(from, to), std::max(from, to));
}

Random& random() { return Provided<Random>::get(); }

} // namespace core
