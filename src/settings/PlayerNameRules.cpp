/*
 * Judges a typed name, gives the message for the verdict and advances the scrambled change
 * counter.
 */
#include "settings/PlayerNameRules.h"

#include "platform/core/Strings.h"
#include "state/Scrambler.h"

#include <algorithm>

namespace settings {

int PlayerNameRules::characters(std::string_view text) {
    // Every byte but a continuation byte starts a character.
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

PlayerNameRules::Verdict PlayerNameRules::check(std::string_view typed) {
    // The cast matters: where char is signed, the bytes of non-ASCII letters are negative and
    // would be refused as control characters.
    const bool refused = std::ranges::any_of(typed, [](char c) {
        return c == '<' || c == '>' || c == '/' || c == '\\' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7F;
    });
    if (refused) return Verdict::Invalid;
    // The upper limit counts the text as typed and the lower one counts it trimmed. 19 letters
    // with two trailing spaces make 21 and are too long; "ab" between spaces has 2 left and is too
    // short.
    if (characters(typed) > kLongestName) return Verdict::TooLong;
    if (characters(core::trimmed(typed)) < kShortestName) return Verdict::TooShort;
    return Verdict::Accepted;
}

std::string_view PlayerNameRules::message(Verdict verdict) {
    switch (verdict) {
    case Verdict::Accepted: return "";
    case Verdict::Invalid:
    case Verdict::TooLong: return "Invalid Input Parameters";
    case Verdict::TooShort: return "Display Name is too short (min 3 symbols)!";
    }
    return "";
}

std::string PlayerNameRules::nextChangeCount(std::string_view counter) {
    const int count = state::readScrambledCount<state::Kriptirane>(counter).value_or(0);
    // Widened before adding, so the largest int does not overflow here.
    return state::scrambledCount<state::Kriptirane>(static_cast<long long>(count) + 1);
}

} // namespace settings
