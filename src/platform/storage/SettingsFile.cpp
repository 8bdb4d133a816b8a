#include "platform/storage/SettingsFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

namespace storage {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Empty if it cannot be prepared; the connection then holds the reason.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// An immutable file is read without the side files that a connection otherwise creates. That would miss the commits
// in a log left by a killed game, so a file with a log is only opened read-only.
std::string readOnlyUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string())
        uri += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    std::error_code noLog;
    const bool hasLog = std::filesystem::file_size(file.string() + "-wal", noLog) > 0 && !noLog;
    return uri + (hasLog ? "?mode=ro" : "?immutable=1");
}

std::string textColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string{};
}

Value valueColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        if (const sqlite3_int64 whole = sqlite3_column_int64(row, column); std::in_range<int>(whole)) {
            return static_cast<int>(whole);
        }
        return {};
    case SQLITE_FLOAT:
        if (const double real = sqlite3_column_double(row, column);
            std::abs(real) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(real);
        }
        return {};
    case SQLITE_TEXT: return textColumn(row, column);
    default: return {};
    }
}

int bindText(sqlite3_stmt* statement, int place, const std::string& text) {
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int place, const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, place, *whole);
    if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, place, *real);
    if (const std::string* text = std::get_if<std::string>(&value)) return bindText(statement, place, *text);
    return sqlite3_bind_null(statement, place);
}

// Why the tables are not those of a settings file, or null if they are or there are none.
const char* foreignContent(sqlite3* database) {
    {
        const Statement others = prepare(database, "SELECT count(*) FROM sqlite_master WHERE tbl_name != 'settings'");
        if (others && sqlite3_step(others.get()) == SQLITE_ROW && sqlite3_column_int(others.get(), 0) != 0) {
            return "it holds tables that are not the game's";
        }
    }
    const bool hasTable = sqlite3_table_column_metadata(database, nullptr, "settings", nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr) == SQLITE_OK;
    if (hasTable && !prepare(database, "SELECT key, value FROM settings LIMIT 0")) {
        return "its table of settings is not the game's";
    }
    return nullptr;
}

} // namespace

void SettingsFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

SettingsFile::SettingsFile(const std::filesystem::path& file, Access access) {
    sqlite3* database = nullptr;
    const int opened =
        access == Access::ReadWrite
            ? sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &database,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            : sqlite3_open_v2(readOnlyUri(file).c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database_.reset(database);
    if (!check(opened) || access == Access::ReadOnly) return;

    // A damaged file is found out before anything is written to it.
    const Statement verdict = prepare(database, "PRAGMA quick_check(1)");
    if (!check(verdict ? sqlite3_step(verdict.get()) : sqlite3_errcode(database))) return;
    if (textColumn(verdict.get(), 0) != "ok") failure_ = {"its pages do not fit together", true};
    sqlite3_reset(verdict.get());
    if (failure_) return;

    // Nor is a file of another program's tables changed, not even by the choice of log below.
    if (const char* foreign = foreignContent(database)) failure_ = {foreign, true};
    if (failure_) return;

    // With a write-ahead log a commit is one append, and does not wait for the disk.
    execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
}

Values SettingsFile::readAll() {
    Values values;
    if (failure_) return values;
    const Statement rows = prepare(database_.get(), "SELECT key, value FROM settings");
    int result = rows ? sqlite3_step(rows.get()) : sqlite3_errcode(database_.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
        values[textColumn(rows.get(), 0)] = valueColumn(rows.get(), 1);
    }
    return check(result) ? values : Values{};
}

void SettingsFile::write(const Values& values) {
    execute("BEGIN IMMEDIATE");
    if (failure_) return;
    const Statement insert = prepare(database_.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    if (!insert && !check(sqlite3_errcode(database_.get()))) return;
    for (const auto& [key, value] : values) {
        // After a failure the transaction stays open, and closing the connection takes it back.
        if (!check(bindText(insert.get(), 1, key)) || !check(bindValue(insert.get(), 2, value))) return;
        if (!check(sqlite3_step(insert.get()))) return;
        sqlite3_reset(insert.get());
    }
    execute("COMMIT");
}

void SettingsFile::flush() { execute("PRAGMA wal_checkpoint(PASSIVE)"); }

bool SettingsFile::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return true;
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool isDamage = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    failure_ = {sqlite3_errmsg(database_.get()), isDamage};
    return false;
}

void SettingsFile::execute(const char* sql) {
    if (!failure_) check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace storage
