/*
 * Cuts a script line into words once, in the constructor, then hands them out through an index
 * that only moves forward. The typed readers go through text(), so a word of the wrong kind is
 * already used up when its Failure is thrown.
 */
#include "drive/Arguments.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace drive {
namespace {

std::string takeQuoted(std::string_view& line) {
    std::string word;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return word;
        }
        const bool isEscaped = line[at] == '\\' && at + 1 < line.size();
        // Stepping past the backslash here keeps an escaped quote from ending the word.
        at += isEscaped ? 1 : 0;
        word += isEscaped && line[at] == 'n' ? '\n' : line[at];
    }
    throw Failure{"a quote is not closed"};
}

std::string takeBare(std::string_view& line) {
    // The constructor calls this with neither a blank nor # in front, so the word is never empty
    // and its loop moves on. For example, gold#5 gives gold, and the rest is a comment.
    const std::string_view word = line.substr(0, line.find_first_of(" \t#"));
    line.remove_prefix(word.size());
    return std::string{word};
}

template <class Number>
Number require(std::optional<Number> number, std::string_view kind, std::string_view word) {
    if (!number) throw Failure{fmt::format("expected {}, not \"{}\"", kind, word)};
    return *number;
}

} // namespace

Arguments::Arguments(std::string_view line) {
    for (line = core::trimmed(line); !line.empty() && line.front() != '#'; line = core::trimmed(line)) {
        words_.push_back(line.front() == '"' ? takeQuoted(line) : takeBare(line));
    }
}

// Moves next_ only when the whole phrase matches. With the words "ads approve", take("ads ready")
// returns false and "ads" is still next, so either() can try its second choice from the same
// place.
bool Arguments::take(std::string_view phrase) {
    std::size_t at = next_;
    for (const std::string_view word : core::split(phrase, " ")) {
        if (at == words_.size() || words_[at++] != word) return false;
    }
    next_ = at;
    return true;
}

std::string Arguments::text() {
    if (isEmpty()) throw Failure{"an argument is missing"};
    return words_[next_++];
}

int Arguments::whole() {
    const std::string word = text();
    return require(core::parseInt(word), "a whole number", word);
}

float Arguments::number() {
    const std::string word = text();
    return require(core::parseFloat(word), "a number", word);
}

float Arguments::seconds() {
    const float value = number();
    if (value < 0) throw Failure{"time cannot run backwards"};
    return value;
}

bool Arguments::either(std::string_view yes, std::string_view no) {
    if (take(yes)) return true;
    if (take(no)) return false;
    throw Failure{fmt::format("expected {} or {}", yes, no)};
}

} // namespace drive
