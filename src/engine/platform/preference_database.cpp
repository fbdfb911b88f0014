/*
 * Keeps a map of preferences as rows of a two-column SQLite table, and reads them back as typed
 * values. The status of each open, prepare, bind, step and exec call goes through `check`, which
 * splits failures into damage and other errors; `PreferenceFile` sets a file aside only for the
 * first kind. `write` creates the table inside its own transaction, so a database without tables
 * means that no write was ever committed, and `read` then returns nothing. `fileHolding` runs the
 * same `write` on an in-memory database and returns its bytes.
 */
#include "engine/platform/preference_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

/// Throws unless `status` is a success.
int check(sqlite3* connection, int status) {
    // Stepping a statement reports SQLITE_ROW or SQLITE_DONE when it goes well, so `nextRow` needs
    // the code back to tell them apart.
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw DamagedFile("{}", sqlite3_errmsg(connection));
    }
    // A full disk or a locked database ends here: the file is not condemned, and the caller may
    // try again.
    throw Error("{}", sqlite3_errmsg(connection));
}

// Owns one prepared statement. It must be destroyed before its connection, because `sqlite3_close`
// refuses to close while a statement is left.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        // A failed prepare leaves `statement_` null, so nothing leaks when this throws and the
        // destructor does not run.
        check(connection_, sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool nextRow() { return check(connection_, sqlite3_step(statement_)) == SQLITE_ROW; }

    template <class... Values>
    void run(const Values&... values) {
        // SQLite counts parameters from 1, and the fold binds from left to right: `run(key,
        // value)` binds the key to 1 and the value to 2.
        int place = 0;
        (check(connection_, bind(++place, values)), ...);
        nextRow();
        // Without the reset, binding for the next `run` would fail as misuse.
        sqlite3_reset(statement_);
    }

    std::string text(int column) const {
        // The text is fetched before its length, since fetching may convert the value and so
        // change its size in bytes.
        const unsigned char* start = sqlite3_column_text(statement_, column);
        return {start, start + sqlite3_column_bytes(statement_, column)};
    }

    PreferenceValue value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER:
                return wholeNumber(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(statement_, column));
            case SQLITE_NULL:  // This is how SQLite stores a float that is not a number.
                return std::numeric_limits<float>::quiet_NaN();
            default:
                return text(column);
        }
    }

private:
    /// A number beyond what the game stores, which only a hand-edited file holds, reads as the
    /// nearest that it can hold, and not as its low bits.
    static int wholeNumber(sqlite3_int64 stored) {
        using Limits = std::numeric_limits<int>;
        // 3000000000 reads as 2147483647, where a bare cast would give -1294967296.
        return static_cast<int>(std::clamp<sqlite3_int64>(stored, Limits::min(), Limits::max()));
    }

    int bind(int place, int value) { return sqlite3_bind_int(statement_, place, value); }
    int bind(int place, float value) { return sqlite3_bind_double(statement_, place, value); }
    int bind(int place, const std::string& value) {
        // SQLITE_STATIC makes no copy, so the string must live until the step is done. `run` steps
        // before it returns, while its arguments still exist.
        return sqlite3_bind_text64(statement_, place, value.data(), value.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }

    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

PreferenceDatabase::PreferenceDatabase(const std::string& path)
    : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // SQLite hands out a connection even when opening fails. It is owned before the check, so that
    // it is closed if `check` throws, after its message has been read.
    connection_.reset(opened);
    check(opened, status);
    // Held exclusively, the write-ahead log needs no index file, so a full disk can be read.
    execute("PRAGMA locking_mode = EXCLUSIVE");
}

std::string PreferenceDatabase::fileHolding(const PreferenceMap& values) {
    std::set<std::string> keys;
    for (const auto& entry : values) keys.insert(entry.first);
    PreferenceDatabase copy(":memory:");
    // Every key of the map is listed, so this only inserts.
    copy.write(values, keys);

    sqlite3_int64 size = 0;
    // With no flags, the bytes are a copy that SQLite allocated, so `sqlite3_free` must release
    // them.
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(copy.connection_.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) throw Error("out of memory");
    return {bytes.get(), bytes.get() + size};
}

std::optional<PreferenceMap> PreferenceDatabase::read() {
    Statement verdict(connection_.get(), "PRAGMA integrity_check(1)");
    // A sound database gives the single row "ok"; otherwise the row describes the first problem
    // found.
    if (verdict.nextRow() && verdict.text(0) != "ok") throw DamagedFile("{}", verdict.text(0));
    if (!Statement(connection_.get(), "SELECT 1 FROM sqlite_master").nextRow()) return std::nullopt;

    PreferenceMap values;
    // If there are tables but not this one, preparing fails with SQLITE_ERROR and the file counts
    // as damaged.
    Statement rows(connection_.get(), "SELECT key, value FROM preferences");
    while (rows.nextRow()) values[rows.text(0)] = rows.value(1);
    return values;
}

void PreferenceDatabase::write(const PreferenceMap& values, const std::set<std::string>& keys) {
    // With a write-ahead log, a commit is atomic without making the frame wait for the disk.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE");
    try {
        // `value` has no declared type, so SQLite keeps each value as it was bound: 1.0f comes
        // back as a float, and not as the integer 1.
        execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
        Statement put(connection_.get(), "REPLACE INTO preferences VALUES (?, ?)");
        Statement drop(connection_.get(), "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : keys) {
            // With keys {a, b} and values {a: 1, c: 2}, row a is replaced, row b is deleted and
            // row c is left alone.
            if (const auto entry = values.find(key); entry != values.end()) {
                std::visit([&](const auto& value) { put.run(key, value); }, entry->second);
            } else {
                drop.run(key);
            }
        }
        execute("COMMIT");
    } catch (const Error&) {
        // Some failures, such as a full disk, can make SQLite roll back by itself. A second
        // ROLLBACK would then fail, and its error would replace the one being rethrown.
        if (!sqlite3_get_autocommit(connection_.get())) execute("ROLLBACK");
        throw;
    }
}

void PreferenceDatabase::execute(const char* sql) {
    check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine
