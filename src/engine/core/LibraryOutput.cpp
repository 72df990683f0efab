/*
 * Swaps the stderr descriptor for a temporary file around a call, then swaps it back and logs what
 * was caught. Working on the descriptor also catches output that bypasses this program's own
 * streams.
 */
#include "engine/core/LibraryOutput.h"

#include "engine/core/Log.h"

#include <unistd.h>
#include <cstdio>
#include <string>

namespace engine {
namespace {

void logLines(const char* source, std::FILE* file) {
    // The writes left the shared file offset at the end, so reading has to start over.
    std::rewind(file);
    std::string line;
    for (int c = std::fgetc(file);; c = std::fgetc(file)) {
        // End of file closes a line just as a newline does, so a last line without a newline is
        // still logged; blank lines are dropped.
        if (c == EOF || c == '\n') {
            if (!line.empty()) log::debugf("{}: {}", source, line);
            line.clear();
            if (c == EOF) break;
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
}

}  // namespace

void routeLibraryOutput(const char* source, const std::function<void()>& call) {
    // Pushes out text buffered earlier, which would otherwise end up in the capture.
    std::fflush(stderr);
    std::FILE* caught = std::tmpfile();
    // A failed tmpfile also gives -1, so one test below covers both failures.
    int saved = caught ? ::dup(STDERR_FILENO) : -1;
    // Without a spare descriptor the library simply keeps printing where it always did.
    if (saved < 0 || ::dup2(::fileno(caught), STDERR_FILENO) < 0) {
        if (saved >= 0) ::close(saved);
        if (caught) std::fclose(caught);
        call();
        return;
    }
    call();
    // Must come before stderr is restored, or text still buffered from the call would miss the
    // capture.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    logLines(source, caught);
    std::fclose(caught);
}

}  // namespace engine
