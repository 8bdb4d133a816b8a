/*
 * Offers each message to the listeners, newest first, and prints it to standard error if none
 * holds it back. `fail` goes straight to standard error and aborts, whatever the listeners would
 * do.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace core {
namespace {

// Points at the `function_` inside each living LogListener, so a listener must keep its address
// while it is registered.
std::vector<const LogListener::Function*> listeners;

void print(const std::string& line) { std::fwrite(line.data(), 1, line.size(), stderr); }

} // namespace

std::string logLine(LogLevel level, std::string_view message) {
    const std::string_view prefix = level == LogLevel::Error     ? "error: "
                                    : level == LogLevel::Warning ? "warning: "
                                                                 : "";
    return fmt::format("{}{}\n", prefix, message);
}

void log(LogLevel level, std::string_view message) {
    // A listener must not create or destroy listeners while it is called, as that would invalidate
    // this iterator.
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if (!(**listener)(level, message)) return;
    }
    print(logLine(level, message));
}

void fail(std::string_view what) {
    print(fmt::format("fatal: {}\n", what));
    std::abort();
}

LogListener::LogListener(Function function) : function_(std::move(function)) { listeners.push_back(&function_); }

LogListener::~LogListener() { std::erase(listeners, &function_); }

} // namespace core
