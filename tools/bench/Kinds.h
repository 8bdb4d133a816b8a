#pragma once

#include "app/Environment.h"
#include "bench/Report.h"

#include <chrono>
#include <span>
#include <string>
#include <string_view>

namespace bench {

// The longest that a run may take, the program's start-up included.
inline constexpr std::chrono::seconds kLongestRun{25};

// What a kind of measurement is given.
struct Run {
    app::Environment environment; // With a fresh data folder, the seed and a wall clock that stands still.
    std::string map;              // Empty unless --map was given.
    std::chrono::steady_clock::time_point deadline;

    bool hasTimeLeft(std::chrono::steady_clock::duration needed = {}) const {
        return std::chrono::steady_clock::now() + needed < deadline;
    }
};

// One kind of measurement. Its function is in a file of its own and leaves everything as it found it.
struct Kind {
    std::string_view name;
    Report (*measure)(const Run& run);
};

// Every kind, in the order of the help text.
std::span<const Kind> kinds();

} // namespace bench
