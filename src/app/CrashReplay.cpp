/*
 * Routes fatal signals and std::terminate through one function that writes the current recording,
 * then lets the process die.
 */
#include "app/CrashReplay.h"

#include "app/SessionRecording.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace app {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void writeOnce() {
    static std::atomic<bool> written{false};
    // One crash can come here twice: the terminate handler ends in abort, whose SIGABRT enters
    // onSignal.
    if (written.exchange(true)) return;
    SessionRecording* recording = SessionRecording::current();
    if (!recording) return;
    std::string error;
    if (auto file = recording->writeToStateFolder(error)) {
        std::cerr << "ridgeline: the game crashed; what led to it is in " << file->string()
                  << ": attach it to your bug report\n";
    } else {
        std::cerr << "ridgeline: the game crashed, and its replay could not be written: " << error << "\n";
    }
}

void onSignal(int signal) {
    writeOnce();
    // The default action has to be back before the raise, or the signal would lead here again
    // instead of ending the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void CrashReplay::install() {
    for (int signal : kSignals) std::signal(signal, onSignal);
    // Static, so that the lambda can use it without a capture and still convert to a plain
    // function pointer.
    static const std::terminate_handler previous = std::set_terminate([] {
        writeOnce();
        if (previous) previous();
        std::abort();
    });
}

}  // namespace app
