#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

// The figures of one run: a flat JSON object whose keys keep the order in which they were added.
class Report {
public:
    Report& add(std::string_view key, double value);
    Report& add(std::string_view key, std::string_view text);
    Report& add(const Report& more);

    template <std::integral Whole>
    Report& add(std::string_view key, Whole value) {
        return addRaw(key, std::to_string(value));
    }

    // On one line.
    std::string json() const;

private:
    Report& addRaw(std::string_view key, std::string value);

    std::vector<std::pair<std::string, std::string>> members_; // Keys and values as JSON.
};

// A text as a JSON string, quotes included.
std::string quoted(std::string_view text);

} // namespace bench
