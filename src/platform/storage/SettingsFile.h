#pragma once

#include "platform/core/Strings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace storage {

// A stored value. The first alternative is one that the file holds and that is of none of the three kinds.
using Value = std::variant<std::monostate, int, float, std::string>;
using Values = core::StringMap<Value>;

// One connection to the SQLite file that holds the stored settings. After a failure it is of no further use.
class SettingsFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    struct Failure {
        std::string reason;
        bool isDamage;        // The file is no settings file, as opposed to one that cannot be reached just now.
        bool hasRows = false; // Damage in a file of the game's own table, whose readable rows can still be kept.
    };

    // For writing, it creates the file where there is none. Reading needs no room and no right to write.
    SettingsFile(const std::filesystem::path& file, Access access);

    const std::optional<Failure>& failure() const { return failure_; }

    Values readAll();

    // Every row of the game's table that still reads in a damaged file, without changing it; none where the file is
    // not a settings file at all. A damaged page costs the rows on it, and only those.
    static Values salvage(const std::filesystem::path& file);

    // All of the values, or none. They then survive the death of the process.
    void write(const Values& values);

    // Makes what was written survive a power cut as well. This waits for the disk.
    void flush();

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    bool check(int result);
    void execute(const char* sql);

    std::unique_ptr<sqlite3, Close> database_;
    std::optional<Failure> failure_;
};

} // namespace storage
