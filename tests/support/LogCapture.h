#pragma once

#include "platform/core/Log.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace support {

// Keeps the log quiet, and fails the test over any error that the test has not taken.
class LogCapture {
public:
    ~LogCapture() { EXPECT_THAT(errors_, testing::IsEmpty()) << "errors were logged"; }

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    core::LogListener listener_{[this](core::LogLevel level, std::string_view message) {
        if (level == core::LogLevel::Error) errors_.emplace_back(message);
        if (level == core::LogLevel::Warning) warnings_.emplace_back(message);
        return false;
    }};
};

} // namespace support
