/*
 * Finds a program and starts it through a double fork. The caller waits only for the first child,
 * which exits at once, so the started program runs on by itself while a failed second fork still
 * comes back as an exit status.
 */
#include "engine/platform/ProcessLauncher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> ProcessLauncher::findProgram(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string::npos) {
        return access(name.c_str(), X_OK) == 0 ? std::optional(name) : std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (dir.empty()) continue;  // an empty entry would mean the working directory
        const std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

bool ProcessLauncher::spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    const std::optional<std::string> program = findProgram(argv[0]);
    if (!program) {
        log::errorf("launcher: '{}' was not found in PATH", argv[0]);
        return false;
    }
    // Everything the children touch is built before fork: only async-signal-safe calls may follow it.
    std::vector<char*> args;
    // The pointers refer to the strings in `argv`, which outlive both forks; execv does not modify
    // them.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        log::errorf("launcher: cannot start '{}': {}", *program, std::strerror(errno));
        return false;
    }
    if (child == 0) {
        // The grandchild is adopted by init, so nobody has to reap it.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            // A new session detaches the program from the game's terminal and its signals.
            setsid();
            // Keeps the three standard streams and closes other inherited descriptors.
            closefrom(STDERR_FILENO + 1);
            execv(program->c_str(), args.data());
            // Reached only if execv fails. _exit skips exit handlers and the flushing of stdio
            // buffers copied from the parent.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has been reaped, so it is repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        log::errorf("launcher: cannot start '{}'", *program);
        return false;
    }
    return true;
}

}  // namespace engine
