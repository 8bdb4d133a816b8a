#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace support {

// Each key of a settings file as "kind:value", read by a connection of its own. With the log, that recovers the
// commits of a killed writer as the game would; without it, it sees only what has reached the main file.
inline std::map<std::string, std::string> storedRows(const std::filesystem::path& file, bool withTheLog = true) {
    sqlite3* database = nullptr;
    const std::string uri = "file:" + file.string() + (withTheLog ? "?mode=rw" : "?immutable=1");
    std::map<std::string, std::string> rows;
    if (sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            database, "SELECT key, typeof(value) || ':' || value FROM settings",
            [](void* found, int, char** columns, char**) {
                (*static_cast<std::map<std::string, std::string>*>(found))[columns[0]] = columns[1] ? columns[1] : "";
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(database);
    return rows;
}

} // namespace support
