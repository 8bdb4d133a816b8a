/*
 * Converts numbers to text and back without consulting the locale. `fixed` works on the decimal
 * digits that `shortest` produces, not on the binary value, and carries by hand. `parseInt` and
 * `parseFloat` share one template.
 */
#include "platform/core/NumberText.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

namespace core {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early means trailing characters, as in "12a". The finite test is for "inf" and
    // "nan", which from_chars reads as floats.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A 9 turns to 0 and passes the carry left, over the point: "9.99" becomes "0.00", then "10.00".
void addOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.') continue;
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

} // namespace

std::string grouped(std::int64_t value) {
    std::string text = fmt::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so that inserted commas do not shift the positions still to come.
    // Counting from `firstDigit` keeps "-123" from becoming "-,123".
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string fixed(float value, int decimals) {
    if (!std::isfinite(value)) return shortest(value);

    std::string digits = shortest(std::abs(value));
    if (digits.find('.') == std::string::npos) digits += '.';
    const std::size_t kept = digits.find('.') + 1 + static_cast<std::size_t>(decimals);
    // For 2.675 with two decimals, `kept` is 4 and digits[4] is '5', so "2.67" is raised to
    // "2.68".
    const bool roundsUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp) addOneToLastDigit(digits);
    if (decimals == 0) digits.pop_back();

    // A negative number that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !isZero ? '-' + digits : digits;
}

// The width includes the minus sign, so -7 is "-07".
std::string twoDigits(int value) { return fmt::format("{:0{}}", value, value < 0 ? 3 : 2); }

std::string shortest(float value) {
    std::array<char, 64> buffer{};
    const float withoutNegativeZero = value == 0 ? 0 : value;
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), withoutNegativeZero, std::chars_format::fixed).ptr};
}

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }

std::optional<float> parseFloat(std::string_view text) { return parse<float>(text); }

} // namespace core
