#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <iterator>

namespace core {

// A random source that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint32_t bits();

    // from <= result < below; `from` where that range is empty.
    int range(int from, int below);

    // Both ends included.
    float range(float from, float to);

    // Within 0..1.
    float value() { return range(0.0f, 1.0f); }

    // One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list[static_cast<std::size_t>(range(0, static_cast<int>(std::size(list))))];
    }

private:
    std::uint64_t state_;
};

// The source that the game's rules share. What is only seen or heard draws from a Random of its own, so that the same
// seed gives the same game whether or not it is drawn.
Random& random();

} // namespace core
