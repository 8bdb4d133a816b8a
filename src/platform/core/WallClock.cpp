/*
 * Reads the device's clock or a simulated one, and converts UTC times to ISO 8601 text and back.
 * Parsing relies on order: `fits` first checks the shape of a piece, and only then does `number`
 * read digits at fixed positions, as it checks nothing itself.
 */
#include "platform/core/WallClock.h"

#include "platform/core/Provided.h"

#include <algorithm>

namespace core {
namespace {

using namespace std::chrono;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// In the pattern, '0' stands for any digit and 'T' also for a space.
bool fits(std::string_view text, std::string_view pattern) {
    // Texts of unequal length are never equal, so a text cut short does not fit.
    return std::ranges::equal(text, pattern, [](char c, char wanted) {
        return wanted == '0' ? isDigit(c) : c == wanted || (wanted == 'T' && c == ' ');
    });
}

int number(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    for (const char c : text.substr(at, digits))
        value = value * 10 + (c - '0');
    return value;
}

std::optional<minutes> zoneOffset(std::string_view zone) {
    if (zone.empty() || zone == "Z") return minutes{0};
    if (!fits(zone, "+00:00") && !fits(zone, "-00:00")) return std::nullopt;
    if (number(zone, 1, 2) > 23 || number(zone, 4, 2) > 59) return std::nullopt;
    const minutes offset = hours{number(zone, 1, 2)} + minutes{number(zone, 4, 2)};
    return zone.front() == '-' ? -offset : offset;
}

} // namespace

UtcTime WallClock::now() const {
    const UtcTime base = simulatedStart_ ? *simulatedStart_ : floor<milliseconds>(system_clock::now());
    // The sum is rounded, not each step: sixty advances of 1/60 s make 1000 ms, where steps
    // rounded to 17 ms would make 1020. The offset moves the device's time as well.
    return base + round<milliseconds>(duration<double>{offsetSeconds_});
}

UtcTime utcNow() { return Provided<WallClock>::get().now(); }

TimeStampText toTimeStampText(UtcTime time) {
    // Floor keeps the time of day positive before 1970: 1 ms before the epoch is 23:59:59 on
    // 1969-12-31.
    const sys_days midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{floor<seconds>(time - midnight)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<UtcTime> parseTimeStampText(std::string_view text) {
    constexpr std::string_view kPattern = "0000-00-00T00:00:00";
    if (!fits(text.substr(0, kPattern.size()), kPattern)) return std::nullopt;

    // The pattern has fitted, so the text is long enough for this substr not to throw.
    std::string_view zone = text.substr(kPattern.size());
    // Skips the point and its digits: ".25+01:00" leaves "+01:00". If digits run to the end, the
    // search gives npos and min limits it to the size.
    if (fits(zone.substr(0, 2), ".0"))
        zone.remove_prefix(std::min(zone.find_first_not_of("0123456789", 1), zone.size()));
    const std::optional<minutes> offset = zoneOffset(zone);

    const year_month_day date = year{number(text, 0, 4)} / number(text, 5, 2) / number(text, 8, 2);
    const int hour = number(text, 11, 2);
    const int minute = number(text, 14, 2);
    const int second = number(text, 17, 2);
    // `ok` refuses dates such as 30 February. A leap second written as 60 is refused too.
    if (!offset || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // A positive offset means local time is ahead of UTC: 17:05 at +02:00 is 15:05 UTC.
    return sys_days{date} + hours{hour} + minutes{minute} + seconds{second} - *offset;
}

} // namespace core
