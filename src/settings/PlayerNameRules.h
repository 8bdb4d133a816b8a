#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a player may call themselves, and the count of accepted changes. A name is one line: markup characters,
// path separators and control characters are refused, it has at least 3 characters once trimmed, and at most
// `kLongestName` characters, counted as characters and not bytes.
namespace settings {

class PlayerNameRules {
public:
    static constexpr int kShortestName = 3;
    static constexpr int kLongestName = 20;

    enum class Verdict { Accepted, Invalid, TooShort, TooLong };
    static Verdict check(std::string_view typed);
    // The message for a refused name, a key of the localization table; empty for an accepted one.
    static std::string_view message(Verdict verdict);

    // Characters of UTF-8 text.
    static int characters(std::string_view text);
    // The stored change counter after one more change; a counter that cannot be read counts from 0.
    static std::string nextChangeCount(std::string_view counter);
};

} // namespace settings
