/*
 * Translates between bytes and Base64 text by shifting bits through a small buffer, of which only
 * the lowest `count` bits still matter; older ones drop off the top.
 */
#include "platform/storage/Base64.h"

#include <cstdint>

namespace storage {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6)
            text += kDigits[bits >> (count - 6) & 63];
    }
    // Fills the last digit with zero bits: the single byte "A" leaves 01, which becomes 010000,
    // and the text is "QQ==".
    if (count > 0) text += kDigits[bits << (6 - count) & 63];
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off two signs at most; a third, or one further inside, is no digit and fails below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        for (count += 6; count >= 8; count -= 8)
            bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

} // namespace storage
