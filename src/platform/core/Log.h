#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

// The game's log, which goes to standard error. A warning is something missing that the game does without; an error
// is a fault of the program, its content or its surroundings, and does not occur in ordinary play.
namespace core {

enum class LogLevel { Info, Warning, Error };

void log(LogLevel level, std::string_view message);

// One message as the log writes it, with its level before it ("warning: ...") and the end of its line.
std::string logLine(LogLevel level, std::string_view message);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Stops the program over a broken promise between two pieces of code. Never for bad input.
[[noreturn]] void fail(std::string_view what);

// Hears every message while it exists. The newest listener hears first, and returns whether the message goes on to
// the older ones and to standard error.
class LogListener {
public:
    using Function = std::function<bool(LogLevel, std::string_view)>;

    explicit LogListener(Function function);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Function function_;
};

} // namespace core
