/*
 * Opens, configures and closes one SQLite connection and runs SQL on it. open() builds the flags
 * and file name for the access mode, sets the connection up, then hands it out in a move-only
 * object that closes it when destroyed. queryText goes through prepare, and a failed call fills
 * the caller's Failure, which stays untouched on success.
 */
#include "engine/platform/SqliteDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace engine {
namespace {

// Long enough to ride out a checkpoint by another process, short enough not to hang a frame forever.
constexpr int kBusyTimeoutMs = 2000;

// "file:" followed by the path with the characters that URIs reserve escaped.
std::string uriOf(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // Unescaped, a '?' in the path would start the URI's query part: "a#1.db" becomes
        // "file:a%231.db".
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

SqliteDatabase::~SqliteDatabase() {
    // Closing null does nothing, so empty and moved-from objects are fine. The _v2 form defers the
    // real close until outstanding statements are finalized.
    sqlite3_close_v2(db_);
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    // Without this test a self-move would close the handle and then keep the dangling pointer.
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

SqliteDatabase SqliteDatabase::open(const std::string& path, Failure& failure, Access access) {
    sqlite3* db = nullptr;
    // SQLite takes no connection mutex, so two threads must not use this connection at the same
    // time.
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = path;
    switch (access) {
        case Access::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Access::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Access::Immutable:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = uriOf(path) + "?immutable=1";
            break;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. db is null when
        // SQLite could not even allocate the handle.
        failure = {rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        sqlite3_close_v2(db);
        return {};
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    SqliteDatabase result(db);
    result.setCheckpointOnClose(false);
    return result;
}

bool SqliteDatabase::exec(std::string_view sql, Failure& failure) {
    // A string_view need not end in NUL, which sqlite3_exec requires.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        failure = lastFailure();
        return false;
    }
    return true;
}

std::optional<std::string> SqliteDatabase::queryText(std::string_view sql, Failure& failure) {
    SqliteStatement stmt = prepare(sql, failure);
    if (!stmt.valid()) return std::nullopt;
    const int rc = stmt.step();
    if (rc == SQLITE_ROW) return stmt.columnText(0);
    failure = rc == SQLITE_DONE ? Failure{rc, "no result row"} : lastFailure();
    return std::nullopt;
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql, Failure& failure) {
    SqliteStatement stmt(db_, sql);
    if (!stmt.valid()) failure = lastFailure();
    return stmt;
}

void SqliteDatabase::setCheckpointOnClose(bool enabled) {
    // The SQLite option is a negative one, hence the inverted value.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

bool SqliteDatabase::isReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

bool SqliteDatabase::inTransaction() const {
    // Autocommit is off between BEGIN and COMMIT or ROLLBACK.
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

SqliteDatabase::Failure SqliteDatabase::lastFailure() const {
    return {sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)};
}

}  // namespace engine
