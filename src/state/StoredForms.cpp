/*
 * Converts between values and their stored text: record lists, decimals and time stamps.
 */
#include "state/StoredForms.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/core/WallClock.h"

namespace state {

std::string joinRecords(const std::vector<std::string>& records) { return core::join(records, kRecordSeparator); }

std::vector<std::string> splitRecords(std::string_view text) {
    std::vector<std::string> records;
    for (const std::string_view piece : splitDroppingEmpty(text, kRecordSeparator))
        records.emplace_back(piece);
    return records;
}

// The pieces point into the given text, which must outlive them; splitRecords copies them for that
// reason. The separator must not be empty, since the search advances by its length.
std::vector<std::string_view> splitDroppingEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // A text that ends in the separator brings start to its size, where substr still gives a valid
    // empty piece.
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + separator.size();
    }
    return pieces;
}

std::string decimalText(float value) { return core::fixed(value, 2); }

std::optional<float> parseDecimal(std::string_view text) { return core::parseFloat(core::replaceAll(text, ",", ".")); }

std::string readableTimeStamp(std::string text) {
    // An empty text already means no time stamp and skips the parsing.
    if (!text.empty() && !core::parseTimeStampText(text)) text.clear();
    return text;
}

} // namespace state
