/*
 * Runs the game binary as a child process and hands back its exit code and both output streams. A
 * run finds the binary, spawns it with stdout on a pipe and stderr in a temporary file, drains the
 * pipe, reaps the child and then reads the file. With no binary, or when setup or the spawn fails,
 * the exit code stays at -1.
 */
#include "support/GameProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace testing_support {

namespace {

// Reads until end of file or an error and closes `fd`, so the caller must not use it afterwards.
std::string drain(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    while ((n = read(fd, buffer.data(), buffer.size())) > 0)
        text.append(buffer.data(), static_cast<size_t>(n));
    close(fd);
    return text;
}

}  // namespace

std::string GameProcess::binary() {
    if (const char* bin = std::getenv("RIDGELINE_BIN"); bin && *bin) return bin;
    // Test binaries are built one folder below the game's.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto beside = self.parent_path().parent_path() / "ridgeline";
    return !ec && std::filesystem::is_regular_file(beside, ec) ? beside.string() : "";
}

GameProcess GameProcess::run(const std::vector<std::string>& args) {
    GameProcess result;
    const std::string bin = binary();
    if (bin.empty()) return result;
    std::vector<std::string> all{bin};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once `all` is complete, because growing it could move the strings
    // they point into.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    // stderr goes to a file so that neither pipe can fill up while the other is read.
    char errPath[] = "/tmp/ridgeline-stderr-XXXXXX";
    const int errFd = mkstemp(errPath);
    int outPipe[2];
    if (errFd < 0 || pipe(outPipe) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or drain() would never see end of file.
    close(outPipe[1]);
    if (spawned == 0) {
        // Drained before waitpid: a child blocked on a full pipe would never exit.
        result.out = drain(outPipe[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit status and also yields -1.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        close(outPipe[0]);
    }
    // The child wrote through a duplicate sharing this file offset, which now stands at the end.
    lseek(errFd, 0, SEEK_SET);
    result.err = drain(errFd);
    unlink(errPath);
    return result;
}

GameProcess GameProcess::runSaving(std::vector<std::string> args, const std::string& saveDir) {
    args.insert(args.end(), {"--save-dir", saveDir, "--data-dir", shippedDataDir()});
    return run(args);
}

std::optional<nlohmann::json> GameProcess::report() const {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (!line.empty()) last = line;
    }
    // With exceptions off, bad or empty input gives a discarded value instead of throwing.
    auto j = nlohmann::json::parse(last, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

}  // namespace testing_support
