#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace core {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The date and time of day. It follows the device, or stands at a given time and moves only when it is advanced.
class WallClock {
public:
    WallClock() = default;
    explicit WallClock(UtcTime start) : simulatedStart_(start) {}

    UtcTime now() const;
    void advance(double seconds) { offsetSeconds_ += seconds; }

private:
    std::optional<UtcTime> simulatedStart_;
    double offsetSeconds_ = 0;
};

// The time on the game's wall clock.
UtcTime utcNow();

inline double secondsBetween(UtcTime from, UtcTime to) { return std::chrono::duration<double>(to - from).count(); }

// A point in time as ISO 8601 in UTC and whole seconds: "2026-03-01T17:05:09Z".
using TimeStampText = std::string;

TimeStampText toTimeStampText(UtcTime time);

// Also takes a space for the "T", a fraction of a second (dropped), and an offset or nothing for the "Z".
std::optional<UtcTime> parseTimeStampText(std::string_view text);

} // namespace core
