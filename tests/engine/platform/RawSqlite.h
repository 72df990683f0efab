#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace platform_test {

// A second, independent connection to a store's file: sees only what was committed.
class RawSqlite {
public:
    enum class Mode { Existing, Create };
    explicit RawSqlite(const std::filesystem::path& file, Mode mode = Mode::Existing);
    ~RawSqlite();
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    // The first column of the first row as text ("" when there is no row); fails the test on errors.
    std::string scalar(const std::string& sql);
    void exec(const std::string& sql);
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace platform_test
