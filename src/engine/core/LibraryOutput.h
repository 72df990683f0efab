#pragma once

#include <functional>

namespace engine {

// Some C libraries (ALSA under OpenAL, for one) print their own diagnostics on the process's stderr.
// This runs a call with stderr caught in a temporary file and hands each line it printed to the debug
// log under `source`, so the terminal keeps only the game's own one-line account of the problem.
void routeLibraryOutput(const char* source, const std::function<void()>& call);

}  // namespace engine
