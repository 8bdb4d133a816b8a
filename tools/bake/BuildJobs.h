#pragma once

#include <optional>
#include <span>
#include <string>

namespace bake {

// How many jobs the build that runs the baker may run at once, so that the baker's threads take the build's share of
// the machine and no more. `ninja -j N`, `make -j N` and `cmake --build --parallel N` say it only on their own command
// line, so the baker reads it from the nearest of its parents that says it, or from CMAKE_BUILD_PARALLEL_LEVEL. Where
// nothing says it, the build runs a job on every core, and so does the baker.
int buildParallelLevel();

// The job count that one command line gives ("-j3", "-j 3", "--jobs=3", "--parallel 3"), if any. Its first word is
// the program.
std::optional<int> jobsOfCommandLine(std::span<const std::string> words);

} // namespace bake
