#pragma once

#include <filesystem>

namespace testing_support {

// Makes a file or folder unwritable for as long as it lives: its write permissions go, and where that
// does not bind (root ignores them) the file system's immutable flag is set. active() is false when
// neither works here; the test should then skip.
class WriteProtect {
public:
    explicit WriteProtect(std::filesystem::path path);
    ~WriteProtect();
    WriteProtect(const WriteProtect&) = delete;
    WriteProtect& operator=(const WriteProtect&) = delete;

    bool active() const { return active_; }
    // Lifts the protection early.
    void lift();

private:
    std::filesystem::path path_;
    std::filesystem::perms perms_{};
    bool immutable_ = false;
    bool active_ = false;
};

}  // namespace testing_support
