#include "platform/storage/SettingsFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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
    if (textColumn(verdict.get(), 0) != "ok") failure_ = {"its pages do not fit together", true, true};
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

namespace {

// Reads the rows from the first one after `after` in the table's order, until the end or a page that does not read.
// False if not even the first one reads.
bool readRowsAfter(sqlite3* database, sqlite3_int64 after, Values& values, sqlite3_int64& last) {
    const Statement rows = prepare(database, "SELECT rowid, key, value FROM settings WHERE rowid > ? ORDER BY rowid");
    if (!rows) return false;
    sqlite3_bind_int64(rows.get(), 1, after);
    bool readAny = false;
    for (int result = sqlite3_step(rows.get()); result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
        last = sqlite3_column_int64(rows.get(), 0);
        values[textColumn(rows.get(), 1)] = valueColumn(rows.get(), 2);
        readAny = true;
    }
    return readAny;
}

// Whether the first row after `after` reads, or none follows: false where the reading from there meets damage.
bool readsFrom(sqlite3* database, sqlite3_int64 after) {
    const Statement rows = prepare(database, "SELECT rowid FROM settings WHERE rowid > ? ORDER BY rowid LIMIT 1");
    if (!rows) return false;
    sqlite3_bind_int64(rows.get(), 1, after);
    const int result = sqlite3_step(rows.get());
    return result == SQLITE_ROW || result == SQLITE_DONE;
}

// The rows in the table's order, stepping over the pages that do not read: past a damaged page the reading starts
// again at the first row id that reads, found by doubling the step and then halving it.
void readTableAroundDamage(sqlite3* database, Values& values) {
    constexpr sqlite3_int64 kLastRowId = std::numeric_limits<sqlite3_int64>::max();
    sqlite3_int64 last = 0;
    readRowsAfter(database, 0, values, last);
    while (last < kLastRowId && !readsFrom(database, last)) {
        // A start at `bad` lands on the damaged page; one at `good` reads.
        sqlite3_int64 bad = last, good = kLastRowId;
        for (sqlite3_int64 step = 1; bad<kLastRowId; step = step> kLastRowId / 2 ? kLastRowId : step * 2) {
            const sqlite3_int64 start = bad > kLastRowId - step ? kLastRowId : bad + step;
            if (readsFrom(database, start)) {
                good = start;
                break;
            }
            bad = start;
        }
        if (bad == kLastRowId) return;
        while (good - bad > 1) {
            const sqlite3_int64 middle = bad + (good - bad) / 2;
            (readsFrom(database, middle) ? good : bad) = middle;
        }
        last = good;
        readRowsAfter(database, good, values, last);
    }
}

// The keys that the table's index still lists, each looked up on its own, for rows that a damaged inner page of the
// table hides from the reading in order.
void readThroughTheIndex(sqlite3* database, Values& values) {
    std::vector<std::string> keys;
    {
        const Statement listed = prepare(database, "SELECT key FROM settings ORDER BY key");
        if (!listed) return;
        while (sqlite3_step(listed.get()) == SQLITE_ROW)
            keys.push_back(textColumn(listed.get(), 0));
    }
    const Statement lookup = prepare(database, "SELECT value FROM settings WHERE key = ?");
    if (!lookup) return;
    for (const std::string& key : keys) {
        if (values.contains(key)) continue;
        bindText(lookup.get(), 1, key);
        if (sqlite3_step(lookup.get()) == SQLITE_ROW) values[key] = valueColumn(lookup.get(), 0);
        sqlite3_reset(lookup.get());
    }
}

} // namespace

Values SettingsFile::salvage(const std::filesystem::path& file) {
    Values values;
    SettingsFile damaged{file, Access::ReadOnly};
    sqlite3* database = damaged.database_.get();
    if (damaged.failure_) return values;
    // A file cut short claims more pages than it has; this lets the library read the pages that are there.
    sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    if (foreignContent(database)) return values;
    readTableAroundDamage(database, values);
    readThroughTheIndex(database, values);
    return values;
}

void SettingsFile::flush() { execute("PRAGMA wal_checkpoint(PASSIVE)"); }

bool SettingsFile::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return true;
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool isDamage = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    failure_ = {sqlite3_errmsg(database_.get()), isDamage, result == SQLITE_CORRUPT};
    return false;
}

void SettingsFile::execute(const char* sql) {
    if (!failure_) check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace storage
