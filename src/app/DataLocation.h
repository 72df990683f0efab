#pragma once

#include <filesystem>

namespace app {

// Where the game data lives when neither --data-dir nor $RIDGELINE_DATA_DIR names it, told from the
// executable's own folder and never from the working directory: an installed prefix's share/ridgeline,
// else the build tree's `data` link to the source data, beside the executable or one folder up (the
// benchmarks sit in a subfolder). With none present, the installed location, for the error to name;
// empty when the executable's folder is unknown.
std::filesystem::path bundledDataDir(const std::filesystem::path& executableDir);
// $RIDGELINE_DATA_DIR, else the data found beside the running executable.
std::filesystem::path defaultGameDataDir();

}  // namespace app
