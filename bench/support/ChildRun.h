#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A fresh directory under the system's temporary directory (save files, result files).
std::filesystem::path freshDir();

// Starts this binary again with `args` and waits; true when the child exited with 0.
bool runSelf(const std::vector<std::string>& args, std::string& error);

}  // namespace bench
