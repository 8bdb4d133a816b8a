/*
 * Diverts the log into a file through a listener that exists only if the file could be opened.
 */
#include "platform/core/LogFile.h"

namespace core {

LogFile::LogFile(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "w")) {
    if (!file_) {
        logWarning("the log cannot be kept in {}, so it goes here", path.string());
        return;
    }
    listener_.emplace([this](LogLevel level, std::string_view message) {
        const std::string line = logLine(level, message);
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
        // True lets an error go on to older listeners and standard error; other messages end here.
        return level == LogLevel::Error;
    });
}

LogFile::~LogFile() {
    // The listener goes first, so that no message can reach a closed file.
    listener_.reset();
    if (file_) std::fclose(file_);
}

} // namespace core
