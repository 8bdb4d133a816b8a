/*
 * Collects reset functions and runs them in the order they were registered.
 */
#include "platform/core/ProcessState.h"

#include <vector>

namespace core {
namespace {

std::vector<void (*)()>& resets() {
    // Created on first use, so statics in other source files can register whatever order they are
    // initialised in.
    static std::vector<void (*)()> functions;
    return functions;
}

} // namespace

ResetOnRestart::ResetOnRestart(void (*reset)()) { resets().push_back(reset); }

void resetProcessState() {
    for (const auto reset : resets())
        reset();
}

} // namespace core
