/*
 * Probes folders placed relative to the executable, in order of preference, and passes the pick to
 * engine::defaultDataDir.
 */
#include "app/DataLocation.h"

#include <array>

#include "engine/platform/Paths.h"

namespace app {

namespace fs = std::filesystem;

fs::path bundledDataDir(const fs::path& executableDir) {
    if (executableDir.empty()) return {};
    const std::array<fs::path, 3> candidates = {
        (executableDir / RIDGELINE_INSTALLED_DATA_DIR).lexically_normal(),
        executableDir / "data",
        executableDir.parent_path() / "data",
    };
    for (const fs::path& dir : candidates) {
        // With an error code, a candidate that cannot be examined counts as absent instead of
        // throwing.
        std::error_code ec;
        if (fs::is_directory(dir, ec)) return dir;
    }
    return candidates.front();
}

fs::path defaultGameDataDir() {
    return engine::defaultDataDir(bundledDataDir(engine::executableDir()));
}

}  // namespace app
