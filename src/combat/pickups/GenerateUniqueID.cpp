/*
 * Builds a 32-bit number from the wall clock, the play time and a random draw. GetUniqueID reads
 * the live clocks and the shared generator, and fromParts does the arithmetic on what it is
 * handed, so equal parts and an equal generator state give an equal result.
 */
#include "combat/pickups/GenerateUniqueID.h"

#include "platform/core/WallClock.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace combat {
namespace {

// The clock term counts from 1970-01-01 08:00:00 UTC.
constexpr double kEpochShiftSeconds = 8 * 3600;
constexpr float kStartScale = 100000;
constexpr int kRandomBelow = 100000;
// The replacement term's draws.
constexpr int kDFrom = 10000, kDBelow = 50000;
constexpr int kEFrom = 100, kEBelow = 1000;
constexpr int kGFrom = 1000, kGBelow = 8900;
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// Wrapping 32-bit arithmetic, done on unsigned values where wrapping is defined.
std::int32_t wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
std::int32_t add(std::int32_t a, std::int32_t b) { return wrap(std::int64_t{a} + b); }
std::int32_t sub(std::int32_t a, std::int32_t b) { return wrap(std::int64_t{a} - b); }

// Rounded to the nearest whole number, ties to even, wrapped to 32 bits.
std::int32_t roundEven(double value) { return wrap(static_cast<std::int64_t>(std::nearbyint(value))); }

// Fixed while the program's globals are initialised, and on the steady clock, so a change of the
// system time does not disturb the play-time term.
const auto kGameStart = std::chrono::steady_clock::now();

} // namespace

std::int32_t GenerateUniqueID::fromParts(double unixSeconds, double secondsSinceStart, core::Random& random) {
    const std::int32_t a = roundEven(unixSeconds - kEpochShiftSeconds);
    const std::int32_t b = roundEven(static_cast<float>(secondsSinceStart) * kStartScale);
    std::int32_t c = random.range(0, kRandomBelow);
    const std::int32_t s = add(a, b);
    const float q = static_cast<float>(s) / 1000;
    // The last three digits are added to the thousands: a sum of 1234500 gives 1234 + 500 = 1734.
    // The float quotient keeps about seven digits, so for large sums the fraction is approximate.
    const float f = q - std::trunc(q);
    const std::int32_t r = add(s / 1000, static_cast<std::int32_t>(f * 1000));
    // Subtracting avoids forming a sum that might overflow. A negative r also lands here, because
    // the subtraction wraps: r = -5 gives -2147483644, which is below any draw.
    if (sub(kLargest, r) < c) {
        const int d = random.range(kDFrom, kDBelow);
        const int e = random.range(kEFrom, kEBelow);
        const int g = random.range(kGFrom, kGBelow);
        // e + g stays under 10000 and d starts there, so the new term is below the largest value
        // even when the first draw was 0.
        c = add(sub(sub(add(e, g), c), d), kLargest);
    }
    return add(r, c);
}

std::int32_t GenerateUniqueID::GetUniqueID() {
    const double unixSeconds = std::chrono::duration<double>(core::utcNow().time_since_epoch()).count();
    const double sinceStart = std::chrono::duration<double>(std::chrono::steady_clock::now() - kGameStart).count();
    return fromParts(unixSeconds, sinceStart, core::random());
}

} // namespace combat
