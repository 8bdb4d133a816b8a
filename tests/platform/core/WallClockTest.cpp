/*
 * Converts moments to ISO 8601 text and back, and moves a clock forward by hand. Every expected
 * moment is built from calendar parts, so nothing here depends on the machine's time or time zone.
 */
#include "platform/core/WallClock.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using namespace std::chrono;

// Adds the parts without checking their range; the milliseconds default to none.
UtcTime at(year_month_day date, hours hour, minutes minute, seconds second, milliseconds extra = {}) {
    return sys_days{date} + hour + minute + second + extra;
}

TEST(TimeStampText, IsIso8601InUtcAndWholeSeconds) {
    // The 999 ms are cut off, not rounded up to second 10.
    EXPECT_EQ(toTimeStampText(at(2026y / 3 / 1, 17h, 5min, 9s, 999ms)), "2026-03-01T17:05:09Z");
    // Half a second before 1970 is a negative count. Cutting towards zero would give
    // 1970-01-01T00:00:00Z; rounding down gives the second that was running.
    EXPECT_EQ(toTimeStampText(at(1969y / 12 / 31, 23h, 59min, 59s, 500ms)), "1969-12-31T23:59:59Z");
    EXPECT_EQ(toTimeStampText(at(2024y / 2 / 29, 0h, 0min, 0s)), "2024-02-29T00:00:00Z");
}

TEST(TimeStampText, ReadsBackWhatItWritesAndCommonVariants) {
    const UtcTime moment = at(2026y / 3 / 1, 17h, 5min, 9s);
    // All five name the same moment. A missing zone counts as UTC, a fraction is dropped, and an
    // offset is taken off: 19:05:09 less 2 hours, or 12:35:09 plus 4:30, is 17:05:09.
    const std::vector<std::string> same{"2026-03-01T17:05:09Z", "2026-03-01 17:05:09", "2026-03-01T17:05:09.750Z",
                                        "2026-03-01T19:05:09+02:00", "2026-03-01T12:35:09-04:30"};
    for (const std::string& text : same)
        EXPECT_EQ(parseTimeStampText(text), moment) << text;
    EXPECT_EQ(toTimeStampText(*parseTimeStampText(toTimeStampText(moment))), "2026-03-01T17:05:09Z");

    // Right in shape is not enough: 30 February, hour 24, minute 60 and an offset of 25 hours are
    // refused. So are a date alone, single-digit fields and anything after the zone.
    const std::vector<std::string> wrong{"",
                                         "2026-03-01",
                                         "2026-02-30T00:00:00Z",
                                         "2026-03-01T24:00:00Z",
                                         "2026-03-01T17:60:00Z",
                                         "2026-03-01T17:05:09+25:00",
                                         "2026-03-01T17:05:09Zjunk",
                                         "2026-3-1T17:05:09Z",
                                         "01.03.2026 17:05:09"};
    for (const std::string& text : wrong)
        EXPECT_EQ(parseTimeStampText(text), std::nullopt) << text;
}

TEST(WallClock, StandsAtItsStartUntilAdvanced) {
    WallClock clock{at(2026y / 3 / 1, 12h, 0min, 0s)};
    clock.advance(90.5);
    // The clock stands at 12:01:30.5. The text drops the half second, while the difference below
    // still has it; 90.5 is exact in binary, so plain equality works.
    EXPECT_EQ(toTimeStampText(clock.now()), "2026-03-01T12:01:30Z");
    EXPECT_EQ(secondsBetween(at(2026y / 3 / 1, 12h, 0min, 0s), clock.now()), 90.5);
}

} // namespace
} // namespace core
