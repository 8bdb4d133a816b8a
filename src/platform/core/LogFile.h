#pragma once

#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <optional>

// The game's log as a player's start keeps it: while a `LogFile` exists, every message goes into its file, and only
// errors go on to standard error as well, so an ordinary start says nothing in the terminal it was started from.
// The file is begun anew at each start and written line by line, so that it is whole up to a crash. A file that
// cannot be opened leaves the log on standard error.
namespace core {

class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    std::optional<LogListener> listener_;
};

} // namespace core
