#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text forms that stored values share.
namespace state {

// Records joined by "|*|"; reading drops empty pieces.
inline constexpr std::string_view kRecordSeparator = "|*|";
std::string joinRecords(const std::vector<std::string>& records);
std::vector<std::string> splitRecords(std::string_view text);

// Pieces of a text with the empty ones dropped.
std::vector<std::string_view> splitDroppingEmpty(std::string_view text, std::string_view separator);

// Battle points are written with a point and two decimals, whatever the device's format; an older decimal comma
// reads as well. NaN and infinity are no number.
std::string decimalText(float value);
std::optional<float> parseDecimal(std::string_view text);

// A time stamp that does not read as one counts as none.
std::string readableTimeStamp(std::string text);

} // namespace state
