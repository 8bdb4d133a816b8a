#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// Ends a script: a command was written wrongly, or what it expected did not happen.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of one script line, taken from the front. Double quotes make one word of several, and within them \n, \"
// and \\ stand for a line feed, a quote and a backslash. Outside them # starts a comment. A word that is missing or of
// the wrong kind throws a Failure.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return next_ == words_.size(); }

    // Takes the phrase's words if they come next.
    bool take(std::string_view phrase);

    std::string text();
    int whole();
    float number();
    float seconds(); // Not negative.

    // Takes one of the two words, and says whether it was the first.
    bool either(std::string_view yes, std::string_view no);

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace drive
