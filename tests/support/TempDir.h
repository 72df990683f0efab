/*
 * Ties a directory's lifetime to a scope: it exists from construction until the destructor deletes
 * it. Copying is disabled because the first copy destroyed would delete the folder under the
 * other.
 */
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh directory removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    void write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
