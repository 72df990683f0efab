#pragma once

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/ridgeline, else ~/.local/share/ridgeline: where the settings store lives.
std::filesystem::path defaultSaveDir();
// $XDG_STATE_HOME/ridgeline, else ~/.local/state/ridgeline: where the log file goes.
std::filesystem::path defaultStateDir();
// $RIDGELINE_DATA_DIR if set, else `fallback` (the app passes the data directory found beside itself).
std::filesystem::path defaultDataDir(const std::filesystem::path& fallback);
// The folder holding the running executable, whatever the working directory; empty if it cannot be told.
std::filesystem::path executableDir();

}  // namespace engine
