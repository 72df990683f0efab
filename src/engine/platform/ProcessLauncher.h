#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Starts outside programs from an argument vector, never through a shell.
class ProcessLauncher {
public:
    // The executable `name` would run as, looked up in $PATH; names with a '/' are taken as they are.
    static std::optional<std::string> findProgram(const std::string& name);

    // Runs argv[0] (found in $PATH) with the given arguments, detached: the game neither waits for it
    // nor leaves a zombie behind. False (with an error line) if it cannot be started.
    static bool spawnDetached(const std::vector<std::string>& argv);
};

}  // namespace engine
