/*
 * Turns hex text into a colour, or into nothing if any part of it is malformed.
 */
#include "platform/core/Color.h"

#include <charconv>

namespace core {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that isn't a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into FF0000 and 0x80, an alpha of 128 / 255 = 0.502.
    return text.size() == 7 ? fromHex(digits) : fromHex(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

} // namespace core
