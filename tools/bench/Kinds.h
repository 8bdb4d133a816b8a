#pragma once

#include "app/Environment.h"

#include <span>
#include <string>
#include <string_view>

namespace bench {

// What every kind of measurement is given.
struct Options {
    app::Environment environment;
    std::string map;
};

// One kind of measurement: it runs the real game, prints what it likes, and prints one JSON object as its last line.
// It returns the exit status.
struct Kind {
    std::string_view name;
    int (*run)(const Options& options);
};

int runFrame(const Options& options);

// Every kind, in the order that --help lists them.
std::span<const Kind> kinds();

} // namespace bench
