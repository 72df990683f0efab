#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared statement that is reset and unbound after each use, so it can be reused safely.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    // The result code of sqlite3_prepare_v2.
    int prepareCode() const { return prepareCode_; }

    // Parameters are 1-based, as in SQLite. Text is bound by pointer: it must outlive the step.
    void bindText(int index, std::string_view text);
    void bindInt64(int index, std::int64_t value);
    void bindDouble(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();

    int columnType(int column) const;
    std::int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    // Keeps embedded NUL bytes.
    std::string columnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepareCode_ = 0;
};

}  // namespace engine
