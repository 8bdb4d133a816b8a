/*
 * Splits, joins and trims text, and decodes and encodes UTF-8. `takeCharacter` is the one decoder,
 * and the counting functions call it until the text is empty. It removes at least one byte even
 * from malformed input, so those loops end. The views from `split` and `trimmed` point into the
 * caller's text, which must outlive them.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <array>
#include <bit>

namespace core {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The least character that needs a sequence of 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};

// Leaves out D800 to DFFF, the surrogates, which are not characters by themselves.
bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 forever without shortening the text, so it gives the
    // whole text as one piece.
    for (auto at = text.find(separator); !separator.empty() && at != std::string_view::npos;
         at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in is not searched again, and an empty `from` changes nothing.
    return fmt::to_string(fmt::join(split(text, from), to));
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, a sequence of 3 bytes. Plain ASCII
    // has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses sequences longer than needed: C0 80 decodes to 0, below the 0x80 that two bytes
    // start at.
    if (code < kLeastOfLength[length] || !isCharacter(code)) return kReplacementCharacter;
    // The rest is removed only on success. After a failure the bytes behind the lead are decoded
    // again on their own.
    text.remove_prefix(length - 1);
    return code;
}

void appendCharacter(std::string& text, char32_t character) {
    if (!isCharacter(character)) character = kReplacementCharacter;
    int length = 4;
    while (character < kLeastOfLength[length])
        --length;

    // Only the low byte survives the cast. For U+20AC the length is 3, 0xFF00 >> 3 ends in E0, and
    // the top bits add 2, giving E2; the loop appends 82 and AC.
    const char32_t leadBits = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadBits | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty())
        units += utf16Length(takeCharacter(text));
    return units;
}

} // namespace core
