#pragma once

#include "platform/core/Random.h"

#include <cstdint>

// A number meant to be unique, for the id of a dropped weapon announced to other players: it mixes the wall clock, the
// time since the game started and a random draw, in 32-bit signed arithmetic that wraps on overflow. Two calls in the
// same frame normally differ only by the random term; an id that would pass the largest 32-bit value takes a
// replacement random term instead, so that it stays below it.
namespace combat {

class GenerateUniqueID {
public:
    static std::int32_t GetUniqueID();

    // The same from given parts: the wall clock in seconds since 1970-01-01 00:00:00 UTC, and the seconds since the
    // game started. Beyond about six hours of play the second term no longer fits 32 bits and wraps like the rest.
    static std::int32_t fromParts(double unixSeconds, double secondsSinceStart, core::Random& random);
};

} // namespace combat
