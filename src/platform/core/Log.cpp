#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace core {
namespace {

std::vector<const LogListener::Function*> listeners;

void print(std::string_view prefix, std::string_view message) {
    const std::string line = fmt::format("{}{}\n", prefix, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void log(LogLevel level, std::string_view message) {
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if (!(**listener)(level, message)) return;
    }
    print(level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "", message);
}

void fail(std::string_view what) {
    print("fatal: ", what);
    std::abort();
}

LogListener::LogListener(Function function) : function_(std::move(function)) { listeners.push_back(&function_); }

LogListener::~LogListener() { std::erase(listeners, &function_); }

} // namespace core
