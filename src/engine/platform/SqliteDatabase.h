#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SqliteStatement.h"

struct sqlite3;

namespace engine {

// An owned SQLite connection. Failures are returned as codes with the library's message, never thrown.
class SqliteDatabase {
public:
    struct Failure {
        int code = 0;
        std::string message;
    };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    enum class Access {
        ReadWrite,  // created if needed; a write-protected file quietly opens read-only
        ReadOnly,
        // Read-only without the -wal/-shm companions, for a file in a folder that cannot take them.
        Immutable,
    };

    // ":memory:" gives a private in-memory database.
    static SqliteDatabase open(const std::string& path, Failure& failure, Access access = Access::ReadWrite);

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

    // Runs statements that return no rows of interest.
    bool exec(std::string_view sql, Failure& failure);
    // The first column of the first row, e.g. for PRAGMAs that answer with a word.
    std::optional<std::string> queryText(std::string_view sql, Failure& failure);
    SqliteStatement prepare(std::string_view sql, Failure& failure);

    bool inTransaction() const;
    // SQLite quietly opens write-protected files read-only; every later write would fail.
    bool isReadOnly() const;
    // Closing checkpoints the write-ahead log into the main file. It starts disabled, so that a file
    // that fails its checks is closed without being written to.
    void setCheckpointOnClose(bool enabled);
    Failure lastFailure() const;

private:
    explicit SqliteDatabase(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

}  // namespace engine
