#include "combat/pickups/GenerateUniqueID.h"
#include "platform/core/Provided.h"
#include "platform/core/WallClock.h"

#include <gtest/gtest.h>

#include <limits>

namespace combat {
namespace {

// The clock term counts from 08:00 on the first day of 1970.
constexpr double kEightHours = 8 * 3600;

std::int32_t wrapped(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

TEST(GenerateUniqueID, MixesClockTimeSinceStartAndADraw) {
    // r = s / 1000 in whole numbers plus the first three decimals of s / 1000, where s = clock + 100000 x since start.
    struct Case {
        double unix, sinceStart;
        std::int32_t r;
    };
    for (const Case& test : {Case{kEightHours + 1'000'000, 0, 1000}, Case{kEightHours + 1'234'000, 0.005, 1234 + 500},
                             Case{kEightHours, 2.5, 250}, Case{kEightHours + 2500.5, 0, 2 + 500}}) {
        core::Random drawn{7}, same{7};
        const std::int32_t c = same.range(0, 100000);
        EXPECT_EQ(GenerateUniqueID::fromParts(test.unix, test.sinceStart, drawn), test.r + c)
            << std::fixed << test.unix << " " << test.sinceStart;
    }
    // Two ids of the same moment differ by their draws only.
    core::Random random{11};
    const std::int32_t first = GenerateUniqueID::fromParts(kEightHours + 5e8, 10, random);
    const std::int32_t second = GenerateUniqueID::fromParts(kEightHours + 5e8, 10, random);
    EXPECT_NE(first, second);
    EXPECT_LT(std::abs(static_cast<std::int64_t>(first) - second), 100000);
    // The game's own clock: a day after the epoch's eight o'clock, so the clock term alone is 86400 s.
    core::WallClock clock{core::UtcTime{std::chrono::seconds{static_cast<long>(kEightHours) + 86400}}};
    core::Provided<core::WallClock> providedClock{clock};
    core::Random draws{3};
    core::Provided<core::Random> providedDraws{draws};
    const std::int32_t now = GenerateUniqueID::GetUniqueID();
    EXPECT_GE(now, 86);
    // 86 from the clock, 100 a second since the start (this run is shorter than an hour), and the draw.
    EXPECT_LT(now, 86 + 100 * 3600 + 100000);
}

TEST(GenerateUniqueID, WhereTheRoomLeftWrapsTheDrawIsReplaced) {
    // A sum below zero (a clock before the epoch, or more than six hours of play) leaves "room" that wraps round to
    // below the draw, so the replacement term is used.
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        core::Random drawn{seed}, same{seed};
        const std::int64_t c = same.range(0, 100000), d = same.range(10000, 50000), e = same.range(100, 1000),
                           g = same.range(1000, 8900);
        EXPECT_EQ(GenerateUniqueID::fromParts(kEightHours - 5'000'000, 0, drawn),
                  wrapped(-5000 + std::int64_t{wrapped(e + g - c - d + kLargest)}))
            << seed;
    }
}

} // namespace
} // namespace combat
