#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// All text is UTF-8. A byte that is no part of a valid sequence counts as one character, U+FFFD.
namespace core {

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Keeps empty pieces, so there is always one more piece than separators. The pieces point into the text.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trimmed(std::string_view text);

// Removes the first character of a text that is not empty, and returns it.
char32_t takeCharacter(std::string_view& text);

void appendCharacter(std::string& text, char32_t character);
std::size_t characterCount(std::string_view text);

constexpr std::size_t utf16Length(char32_t character) { return character > 0xFFFF ? 2 : 1; }
std::size_t utf16Length(std::string_view text);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A map whose `find` and `contains` take a string_view without copying it.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace core
