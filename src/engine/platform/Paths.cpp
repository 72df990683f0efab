/*
 * Works out the folders for saves, state, data and the program itself from environment variables,
 * the password database and /proc. Nothing here creates a folder or checks that one exists.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "ridgeline";

std::string envOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// HOME wins, then the password entry of the current user id; the working directory is the last
// resort.
fs::path homeDir() {
    const std::string home = envOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::current_path();
}

// The XDG rules ignore relative values, since they would depend on the working directory.
fs::path xdgDir(const char* variable, const fs::path& homeRelative) {
    // An unset variable gives an empty path, which is not absolute, so unset, empty and relative
    // values all take the home branch.
    const fs::path value = envOrEmpty(variable);
    const fs::path base = value.is_absolute() ? value : homeDir() / homeRelative;
    return base / kAppFolder;
}

}  // namespace

fs::path defaultSaveDir() {
    return xdgDir("XDG_DATA_HOME", ".local/share");
}

fs::path defaultStateDir() {
    return xdgDir("XDG_STATE_HOME", ".local/state");
}

fs::path defaultDataDir(const fs::path& fallback) {
    const std::string fromEnv = envOrEmpty("RIDGELINE_DATA_DIR");
    return fromEnv.empty() ? fallback : fs::path(fromEnv);
}

fs::path executableDir() {
    std::error_code ec;
    // With the error_code overload a failed read sets ec instead of throwing.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : self.parent_path();
}

}  // namespace engine
