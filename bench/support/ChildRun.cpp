/*
 * Gives benchmarks a scratch directory and a way to run their own binary again as a child process.
 */
#include "ChildRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace bench {

std::filesystem::path freshDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ridgeline-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards. The
    // caller has to remove the directory.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

bool runSelf(const std::vector<std::string>& args, std::string& error) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> words{self};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, which therefore must not change or go away before the
    // spawn.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself.
    if (const int failed = posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ)) {
        error = std::string("cannot start the child: ") + std::strerror(failed);
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the child run failed";
        return false;
    }
    return true;
}

}  // namespace bench
