/*
 * Gives tests plain SQL access to a database file without going through the store, reporting
 * SQLite errors as gtest failures rather than exceptions.
 */
#include "RawSqlite.h"

#include <gtest/gtest.h>

namespace platform_test {

RawSqlite::RawSqlite(const std::filesystem::path& file, Mode mode) {
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, flags, nullptr), SQLITE_OK) << file;
}

RawSqlite::~RawSqlite() {
    sqlite3_close_v2(db_);
}

std::string RawSqlite::scalar(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    std::string result;
    const int rc = sqlite3_step(stmt);
    EXPECT_TRUE(rc == SQLITE_ROW || rc == SQLITE_DONE) << sqlite3_errmsg(db_);
    // A NULL column yields a null pointer, which a std::string cannot be built from, so it reads
    // as empty.
    if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0)) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    // Finalizing ends the statement's read, so the next query sees later commits.
    sqlite3_finalize(stmt);
    return result;
}

void RawSqlite::exec(const std::string& sql) {
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
}

}  // namespace platform_test
