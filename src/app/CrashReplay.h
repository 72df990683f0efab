#pragma once

namespace app {

// On a crash (a fatal signal, an uncaught exception) the run's inputs so far are written into the state
// folder as a replay and the path is told on standard error, before the process dies as it would have.
// Writing then is a last try, not a promise: the crash may have damaged what it needs.
class CrashReplay {
public:
    static void install();
};

}  // namespace app
